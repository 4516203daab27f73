#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Game/Library/Prices/LazyPrice.h"
#include "Game/Library/Prices/PriceData.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// An item bought with game currency (section "market").
class MarketLibItem : public Core::BaseLibItem {
public:
    std::vector<PriceData> price;
    std::vector<DropData> drop;
    std::int32_t bundle = 0;
    // Adverts to watch instead of paying.
    std::int32_t adShowsPrice = 0;

    // Built on first use and shared: change a Clone().
    Price& GetPrice() const { return _price.Get(price); }
    const Drops& GetDrops() const { return _drops.Get(drop); }
    // None when the id names no package.
    Core::BundleLibItem* Bundle() const;

    static int CompareByBundleId(const MarketLibItem& a, const MarketLibItem& b);

private:
    LazyPrice _price;
    LazyDrops _drops;
    mutable std::optional<Core::BundleLibItem*> _bundle;
};
QM_JSON_RECORD(MarketLibItem)

} // namespace Norvellan::Game
