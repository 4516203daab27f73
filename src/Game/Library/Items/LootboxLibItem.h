#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/Drops.h"
#include "Json/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// A lootbox: up to three weighted category records; opening it draws a
// category, then one reward inside it. Skin categories offer only skins the
// player does not own yet.
class LootboxLibItem : public Core::BaseLibItem {
public:
    std::string name;
    std::int32_t timer = 0; // seconds before it can be opened
    std::int32_t weight = 0;
    std::int32_t price = 0;
    std::int32_t bundle = 0;
    std::vector<DropData> drop;

    Core::BundleLibItem* Bundle() const;

    // Throws std::runtime_error "Random value grater than all categories
    // weight!" when nothing can be drawn (every skin owned, for example). A
    // skin category drawn from keeps only the skins not owned at this draw.
    Drops GetReward();
    bool CanGetItem() const;
    // The categories of the first three records by ascending weight; Money where none.
    std::array<DropCategory, 3> GetDropCategories() const;

private:
    std::int32_t GetSumOfDropWeights();

    mutable std::optional<Core::BundleLibItem*> _bundle;
    std::vector<DropDecorCategoryEntry> _availableDecors;
    std::vector<DropNpcSkinCategoryEntry> _availableNpcSkins;
};
QM_JSON_RECORD(LootboxLibItem)

} // namespace Norvellan::Game
