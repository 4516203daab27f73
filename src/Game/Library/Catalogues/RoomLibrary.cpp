/*
 * Finds a room by name, treating the garden as a special case.
 */
#include "Game/Library/Catalogues/RoomLibrary.h"

#include "CommonCore/Utils/TextCase.h"

namespace Norvellan::Game {

RoomLibItem* RoomLibrary::GetItemByName(std::string_view roomName)
{
    // This test minds letter case, so "garden_1" falls through to the scan below.
    if (roomName == GARDEN_ROOM_NAME)
        return GetItem(GARDEN_ROOM_ID);
    for (RoomLibItem* room : EnumerateItems())
        if (Core::EqualsIgnoringCase(room->roomName, roomName))
            return room;
    return nullptr;
}

} // namespace Norvellan::Game
