/*
 * Joins BotNamesLibItem to the name "botNames" on top of the item-list base, separately from the
 * "bots" section and its items.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BotNamesLibItem.h"

namespace Norvellan::Game {

// The "botNames" section.
class BotNamesLibrary : public Core::BaseItemListLibrary<BotNamesLibrary, BotNamesLibItem> {
public:
    static constexpr const char* NAME = "botNames";

    BotNamesLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
