/*
 * Ties the "lootBox" section to LootboxLibItem records, with the list handling left to the base
 * template.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LootboxLibItem.h"

namespace Norvellan::Game {

// The "lootBox" section.
class LootboxLibrary : public Core::BaseItemListLibrary<LootboxLibrary, LootboxLibItem> {
public:
    // Written with a capital B, unlike the class name.
    static constexpr const char* NAME = "lootBox";

    LootboxLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
