/*
 * Ties a market item's fields to the document, finds its package and compares items by package.
 */
#include "Game/Library/Items/MarketLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Helpers/NVExtension.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(MarketLibItem, id, title, price, drop, bundle, adShowsPrice)

Core::BundleLibItem* MarketLibItem::Bundle() const { return ResolveOnce<Core::BundleLibrary>(_bundle, bundle); }

// Compares the package ids, not the items' own ids, so items sharing a package rank as equal.
int MarketLibItem::CompareByBundleId(const MarketLibItem& a, const MarketLibItem& b)
{
    return Helpers::NVExtension::CompareInt32(a.bundle, b.bundle);
}

} // namespace Norvellan::Game
