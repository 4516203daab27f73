/*
 * Adds up event decor prices, builds an event's reward tiers and sorts showroom skins by size.
 * Tiers are built once and shared from then on, whereas showroom rewards are worked out anew on
 * each call because they depend on what the player owns.
 */
#include "Game/Library/Items/EventLibItem.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Helpers/NVExtension.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(EventDecor, decorId, price)
QM_JSON_RECORD_FIELDS(EventArrayDrop, drop)
QM_JSON_RECORD_FIELDS(EventLibItem, id, title, name, startDescription, targeting, event, arrayDrop, dropConditions,
                      priorityDecor, eventDecors, dailyDrop, rewardsByStep, priceUnlock, before, afterComplete,
                      afterTimeout, incompatibility, uiBundle, artBundle)

namespace {
constexpr std::int32_t SEASON_CURRENCY_ID = 3;
constexpr const char* SHOWROOM_TYPE = "showroom";
} // namespace

std::int32_t EventDecor::GetPriceCount() const
{
    // Summed in 64 bits and clamped at the end, so large prices cannot wrap: 2,000,000,000 twice
    // would overflow 32 bits.
    std::int64_t sum = 0;
    for (const PriceData& record : price)
        sum += record.GetCurrencyCount(SEASON_CURRENCY_ID);
    return Helpers::NVExtension::ClampToInt32(sum);
}

const std::vector<Drops>& EventLibItem::GetDrops() const
{
    if (!_drops) {
        // The list is filled before it is stored as const. Tiers keep the order of arrayDrop, so
        // index 2 here is arrayDrop[2].
        auto tiers = std::make_shared<std::vector<Drops>>();
        for (const EventArrayDrop& tier : arrayDrop)
            tiers->emplace_back(tier.drop);
        _drops = std::move(tiers);
    }
    return *_drops;
}

std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> EventLibItem::GetShowroomRewards() const
{
    std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> rewards;
    if (event.type != SHOWROOM_TYPE)
        return rewards;
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    for (std::int32_t skinId : event.decorSkins) {
        if (skinId == 0) {
            Core::Debug::LogError("Item with ID 0 from @event.decorSkins");
            continue;
        }
        // Without the skin library ownership cannot be checked, so no skin is listed.
        if (!skins || skins->IsUserHasSkin(skinId))
            continue;
        const DecorSkinLibItem* skin = skins->GetItem(skinId);
        const DecorLibItem* decor = skin ? skin->Decor() : nullptr;
        // A skin whose item or decor is not found counts as small and goes into the first list.
        if (decor && decor->size == DecorSize::Big)
            rewards.second.push_back(skinId);
        else
            rewards.first.push_back(skinId);
    }
    return rewards;
}

} // namespace Norvellan::Game
