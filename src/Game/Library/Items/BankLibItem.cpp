/*
 * Registers the JSON fields of a store item and its level range, resolves the item's package id,
 * and supplies two comparisons for ordering items.
 */
#include "Game/Library/Items/BankLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Helpers/NVExtension.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

// The range has its own field list because showRanges holds objects of this type, not plain
// numbers.
QM_JSON_RECORD_FIELDS(BankLibItem::LevelShowRange, min, max)
QM_JSON_RECORD_FIELDS(BankLibItem, id, title, targeting, price, priceFactor, usdPrice, priceTargeting, discount, drop,
                      dailyDrop, countDays, limitShop, limitShow, duration, cdShop, cdTimeout, textLocales, minCurrency,
                      maxCurrency, coef, sequence, type, bundle, identificator, showRanges, linkBattlePass,
                      numberTickets, adShowsPrice)

Core::BundleLibItem* BankLibItem::Bundle() const { return ResolveOnce<Core::BundleLibrary>(_bundle, bundle); }

int BankLibItem::CompareBySequence(const BankLibItem& a, const BankLibItem& b)
{
    // Only sequence is compared, so items with equal values need a stable sort or a further key to
    // keep a fixed order.
    return Helpers::NVExtension::CompareInt32(a.sequence, b.sequence);
}

int BankLibItem::CompareByBundleId(const BankLibItem& a, const BankLibItem& b)
{
    return Helpers::NVExtension::CompareInt32(a.bundle, b.bundle);
}

} // namespace Norvellan::Game
