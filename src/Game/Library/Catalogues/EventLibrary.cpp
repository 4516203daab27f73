/*
 * Looks up events by their type string with linear scans, giving either the first match or all of
 * them.
 */
#include "Game/Library/Catalogues/EventLibrary.h"

namespace Norvellan::Game {

EventLibItem* EventLibrary::GetItemByType(const std::string& type) const
{
    for (EventLibItem* item : EnumerateItems())
        if (item->event.type == type)
            return item;
    return nullptr;
}

std::vector<EventLibItem*> EventLibrary::GetAllActiveLibItems(const std::string& type) const
{
    // The filtering works on a local copy, and type is the only condition tested.
    std::vector<EventLibItem*> result = EnumerateItems();
    std::erase_if(result, [&type](const EventLibItem* item) { return item->event.type != type; });
    return result;
}

} // namespace Norvellan::Game
