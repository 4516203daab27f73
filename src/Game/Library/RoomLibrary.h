/*
 * Hands the shared list library base its section name and item type for rooms; no state is added
 * here.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/RoomLibItem.h"

namespace Norvellan::Game {

// The "room" section.
class RoomLibrary : public Core::BaseItemListLibrary<RoomLibrary, RoomLibItem> {
public:
    static constexpr const char* NAME = "room";

    RoomLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
