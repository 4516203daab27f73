#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Items/QuestStep.h"
#include "Game/Library/Prices/LazyPrice.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

class DecorLibItem;

struct LockedNpc {
    std::int32_t npcId = 0;
    std::string text;
};
QM_JSON_RECORD(LockedNpc)

struct ChangeSkin {
    std::int32_t npc = 0;
    std::int32_t npcSkins = 0;
};
QM_JSON_RECORD(ChangeSkin)

// A quest: restores one decor of a room, with the steps played around it.
class QuestLibItem : public Core::BaseLibItem {
public:
    std::vector<QuestStep> before;
    std::vector<QuestStep> after;
    std::vector<QuestStep> preAfter;
    std::int32_t bundle = 0;
    std::vector<PriceData> price;
    std::int32_t decor = 0;
    std::vector<LockedNpc> lockedNpc;
    std::vector<ChangeSkin> changeSkin;
    std::int32_t showOverNpc = 0;

    // Each looked up or built on first use and kept; null when absent.
    Core::BundleLibItem* BundleLibItem() const;
    DecorLibItem* DecorItem() const;
    const Price& GetPrice() const { return _price.Get(price); }

private:
    mutable std::optional<Core::BundleLibItem*> _bundle;
    mutable std::optional<DecorLibItem*> _decor;
    LazyPrice _price;
};
QM_JSON_RECORD(QuestLibItem)

} // namespace Norvellan::Game
