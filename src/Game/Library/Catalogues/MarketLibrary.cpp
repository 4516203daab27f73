/*
 * Finds market items by what they contain, through linear scans in the order of EnumerateItems.
 * GetItemByBundle builds on GetItemsByBundle, so both share one matching rule.
 */
#include "Game/Library/Catalogues/MarketLibrary.h"

#include "CommonCore/Library/BundleLibItem.h"

#include <algorithm>

namespace Norvellan::Game {

MarketLibItem* MarketLibrary::GetItemWithBoostDrop(std::int32_t boostId) const
{
    for (MarketLibItem* item : EnumerateItems()) {
        // The whole boost list of each item is searched, so a boost counts wherever it stands in
        // the drop.
        const auto& boosts = item->GetDrops().boosts;
        if (std::any_of(boosts.begin(), boosts.end(), [boostId](const auto& boost) { return boost->id == boostId; }))
            return item;
    }
    return nullptr;
}

MarketLibItem* MarketLibrary::GetItemByBundle(std::int32_t bundleId) const
{
    // Collects every match and keeps the first; the empty check is needed because front() on an
    // empty vector is undefined.
    const std::vector<MarketLibItem*> items = GetItemsByBundle(bundleId);
    return items.empty() ? nullptr : items.front();
}

std::vector<MarketLibItem*> MarketLibrary::GetItemsByBundle(std::int32_t bundleId) const
{
    std::vector<MarketLibItem*> result;
    // Items without a bundle are skipped before the id is read.
    for (MarketLibItem* item : EnumerateItems())
        if (const Core::BundleLibItem* bundle = item->Bundle(); bundle && bundle->id == bundleId)
            result.push_back(item);
    return result;
}

} // namespace Norvellan::Game
