#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Prices/LazyPrice.h"
#include "Json/Json.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

class BankLibItem;
class NpcLibItem;

// An outfit of a character, free or paid.
class NpcSkinLibItem : public Core::BaseLibItem {
public:
    std::string systemId;
    bool defaultSkin = false;
    std::int32_t npc = 0;
    Engine::Json::RawValue targeting; // ResponseTargeting[], read by the targeting rules
    bool notAvailable = false;
    bool forAdvertising = false;
    std::int32_t bundle = 0;
    std::int32_t bankId = 0;
    std::vector<PriceData> price;

    // Each looked up or built on first use and kept; null when absent. The
    // price is shared: an advert conversion made on it stays.
    NpcLibItem* GetNpcLibItem() const;
    Price& GetPrice() const { return _price.Get(price); }
    BankLibItem* GetBankLibItem() const;
    Core::BundleLibItem* AssetBundle() const;

private:
    mutable std::optional<NpcLibItem*> _npc;
    mutable std::optional<BankLibItem*> _bank;
    mutable std::optional<Core::BundleLibItem*> _bundle;
    LazyPrice _price;
};
QM_JSON_RECORD(NpcSkinLibItem)

} // namespace Norvellan::Game
