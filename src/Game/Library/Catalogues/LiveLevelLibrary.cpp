/*
 * Forwards level queries to the two level libraries, looking up their instances on each call and
 * answering with an empty list when one is absent.
 */
#include "Game/Library/Catalogues/LiveLevelLibrary.h"

#include "Game/Library/Catalogues/EventLevelLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"

namespace Norvellan::Game {

const std::vector<LevelLibItem*>& LiveLevelLibrary::LevelsByOrder() const
{
    LevelLibrary* library = LevelLibrary::Instance();
    // The result is a reference, so the empty list has to be a member.
    return library ? library->LevelsByOrder() : _none;
}

std::vector<LevelLibItem*> LiveLevelLibrary::EnumerateEventLevels() const
{
    const EventLevelLibrary* library = EventLevelLibrary::Instance();
    return library ? library->EnumerateItems() : std::vector<LevelLibItem*>();
}

} // namespace Norvellan::Game
