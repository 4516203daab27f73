/*
 * Finds items by placeId or by place with linear scans, returning the first match and null on a
 * miss.
 */
#include "Game/Library/Catalogues/FtueLibrary.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Game {

FtueLibItem* FtueLibrary::GetFtueItemByPlaceId(std::int32_t placeId) const
{
    for (FtueLibItem* item : EnumerateItems())
        if (item->placeId == placeId)
            return item;
    // Zero is searched for like other values; it only keeps a miss out of the log.
    if (placeId != 0)
        Core::Debug::LogFormat("No ftue with id: {0}", placeId);
    return nullptr;
}

FtueLibItem* FtueLibrary::GetFtueItemByPlace(std::int32_t place) const
{
    for (FtueLibItem* item : EnumerateItems())
        if (item->place == place)
            return item;
    if (place != 0)
        Core::Debug::LogFormat("No ftue with place: {0}", place);
    return nullptr;
}

} // namespace Norvellan::Game
