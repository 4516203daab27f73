#include "Game/Library/Items/BankLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BankLibItem::LevelShowRange, min, max)
QM_JSON_RECORD_FIELDS(BankLibItem, id, title, targeting, price, priceFactor, usdPrice, priceTargeting, discount, drop,
                      dailyDrop, countDays, limitShop, limitShow, duration, cdShop, cdTimeout, textLocales, minCurrency,
                      maxCurrency, coef, sequence, type, bundle, identificator, showRanges, linkBattlePass,
                      numberTickets, adShowsPrice)

Core::BundleLibItem* BankLibItem::Bundle() const { return ResolveOnce<Core::BundleLibrary>(_bundle, bundle); }

} // namespace Norvellan::Game
