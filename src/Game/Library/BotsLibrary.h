/*
 * Pairs BotsLibItem with the name "bots" and passes both to the item-list base, which does the
 * work.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BotsLibItem.h"

namespace Norvellan::Game {

// The "bots" section.
class BotsLibrary : public Core::BaseItemListLibrary<BotsLibrary, BotsLibItem> {
public:
    static constexpr const char* NAME = "bots";

    BotsLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
