#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/RoomLibItem.h"

#include <string_view>

namespace Norvellan::Game {

// The "room" section.
class RoomLibrary : public Core::BaseItemListLibrary<RoomLibrary, RoomLibItem> {
public:
    static constexpr const char* NAME = "room";
    // The garden's node name is shared by rooms; the garden itself is this one.
    static constexpr const char* GARDEN_ROOM_NAME = "Garden_1";
    static constexpr std::int32_t GARDEN_ROOM_ID = 7;

    RoomLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The first room of that name ignoring letter case, or none.
    RoomLibItem* GetItemByName(std::string_view roomName);
};

} // namespace Norvellan::Game
