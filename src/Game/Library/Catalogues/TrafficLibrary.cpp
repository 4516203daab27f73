/*
 * Searches the offers from the back, so when several audiences fit the player the later offer wins
 * and earlier ones are not tested.
 */
#include "Game/Library/Catalogues/TrafficLibrary.h"

#include "Game/Library/Core/AudienceMatch.h"

namespace Norvellan::Game {

TrafficLibItem* TrafficLibrary::GetItemWithTargeting() const
{
    const std::vector<TrafficLibItem*> items = EnumerateItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (RecordAudienceMatch(**it))
            return *it;
    return nullptr;
}

} // namespace Norvellan::Game
