/*
 * Connects BattlePassLibItem to the "battlepass" name, written all in lower case, and inherits the
 * rest from the item-list base.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BattlePassLibItem.h"

namespace Norvellan::Game {

// The "battlepass" section.
class BattlePassLibrary : public Core::BaseItemListLibrary<BattlePassLibrary, BattlePassLibItem> {
public:
    static constexpr const char* NAME = "battlepass";

    BattlePassLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
