/*
 * Finds a notification by a linear scan that compares names exactly, so a difference in letter
 * case is a miss.
 */
#include "Game/Library/Catalogues/NotificationLibrary.h"


namespace Norvellan::Game {

NotificationLibItem* NotificationLibrary::GetItemByIdentifier(const std::string& identifier) const
{
    for (NotificationLibItem* item : EnumerateItems())
        if (item->name == identifier)
            return item;
    return nullptr;
}

} // namespace Norvellan::Game
