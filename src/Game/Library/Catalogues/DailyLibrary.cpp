/*
 * Picks one daily item in a single pass, comparing priority before audience so that the match runs
 * only for items that could win.
 */
#include "Game/Library/Catalogues/DailyLibrary.h"

#include "Game/Library/Core/AudienceMatch.h"

namespace Norvellan::Game {

DailyLibItem* DailyLibrary::GetHighPriorityItemWithTargeting() const
{
    DailyLibItem* best = nullptr;
    for (DailyLibItem* item : EnumerateItems())
        if ((!best || item->priority > best->priority) && RecordAudienceMatch(*item))
            best = item;
    return best;
}

} // namespace Norvellan::Game
