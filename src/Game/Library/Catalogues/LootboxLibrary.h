#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LootboxLibItem.h"

#include <cstdint>

namespace Norvellan::Game {

// The "lootBox" section.
class LootboxLibrary : public Core::BaseItemListLibrary<LootboxLibrary, LootboxLibItem> {
public:
    static constexpr const char* NAME = "lootBox";

    LootboxLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first lootbox with the id; none, with an error line, when there is none.
    LootboxLibItem* GetLootboxById(std::int32_t id) const;
    // Uniform over the section (or over all but the given one) with the
    // engine's generator; throw std::runtime_error "Lootboxes list is empty!"
    // when there is nothing to choose from.
    LootboxLibItem* GetRandomLootbox() const;
    LootboxLibItem* GetOtherRandomLootbox(const LootboxLibItem* lootbox) const;
};

} // namespace Norvellan::Game
