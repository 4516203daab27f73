/*
 * Keeps a store item's raw record fields next to the objects derived from them. The accessors pass
 * a raw field to its cache member, which does the work on demand, so loading a record builds no
 * reward bundles. The raw fields are therefore expected to be filled before the first accessor
 * call.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Json/Json.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
// A forward declaration is enough here, since this header only handles pointers to the type.
class BundleLibItem;
}

namespace Norvellan::Game {

// A store product or special-offer item of the "bank" section.
class BankLibItem : public Core::BaseLibItem {
public:
    // Levels in which the item is offered; -1 leaves a bound open.
    struct LevelShowRange {
        std::int32_t min = -1;
        // With the defaults both sides are open; min 5 and max -1 sets a lower bound only.
        std::int32_t max = -1;
    };

    Engine::Json::RawValue targeting; // ResponseTargeting[]
    double price = 0.0;
    double priceFactor = 0.0;
    double usdPrice = 0.0;
    double priceTargeting = 0.0;
    std::int32_t discount = 0;
    std::vector<DropData> drop;
    std::vector<DropData> dailyDrop;
    std::int32_t countDays = 0;
    std::int32_t limitShop = 0;
    std::int32_t limitShow = 0;
    // Seconds.
    std::int32_t duration = 0;
    std::int32_t cdShop = 0;
    std::int32_t cdTimeout = 0;
    std::vector<std::string> textLocales;
    std::int32_t minCurrency = 0;
    std::int32_t maxCurrency = 0;
    std::int32_t coef = 0;
    std::int32_t sequence = 0;
    std::int32_t type = 0;
    std::int32_t bundle = 0;
    std::string identificator;
    std::vector<LevelShowRange> showRanges;
    std::int32_t linkBattlePass = 0;
    std::int32_t numberTickets = 0;
    // Adverts to watch instead of paying; 0 when not offered for adverts.
    std::int32_t adShowsPrice = 0;

    const std::vector<Server::ResponseTargeting>& Targeting() const { return _targeting.Get(targeting); }
    // The bundle is built from drop on the first call, so later changes to drop do not show. The
    // reference is to a shared object; use Clone() before altering it.
    const Drops& GetDrops() const { return _drops.Get(drop); }
    const Drops& GetDailyDrops() const { return _dailyDrops.Get(dailyDrop); }
    // None when the id names no package.
    Core::BundleLibItem* Bundle() const;
    const std::string& StoreIdentifier() const { return identificator; }

    static int CompareBySequence(const BankLibItem& a, const BankLibItem& b);
    static int CompareByBundleId(const BankLibItem& a, const BankLibItem& b);

private:
    LazyTargeting _targeting;
    // Copying this member copies its pointer, so a copied item shares a bundle that was already
    // built.
    LazyDrops _drops;
    LazyDrops _dailyDrops;
    // An empty optional means no lookup result is stored yet, which stays distinct from a stored
    // null pointer.
    mutable std::optional<Core::BundleLibItem*> _bundle;
};
QM_JSON_RECORD(BankLibItem::LevelShowRange)
QM_JSON_RECORD(BankLibItem)

} // namespace Norvellan::Game
