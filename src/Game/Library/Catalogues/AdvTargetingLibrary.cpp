/*
 * Picks one item for an advert place in a single pass; both public lookups share Choose.
 */
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"

#include "Game/Library/Core/AudienceMatch.h"

namespace Norvellan::Game {

AdvTargetingLibItem* AdvTargetingLibrary::GetItemByTargeting(std::int32_t adsPlace) const
{
    return Choose(adsPlace, true);
}

AdvTargetingLibItem* AdvTargetingLibrary::GetItemByTargetingNoCheck(std::int32_t adsPlace) const
{
    return Choose(adsPlace, false);
}

AdvTargetingLibItem* AdvTargetingLibrary::Choose(std::int32_t adsPlace, bool checkAudience) const
{
    AdvTargetingLibItem* best = nullptr;
    // The strict > keeps the earlier item on a tie: orders 5, 7, 7 yield the second. The audience
    // is tested last, only for would-be winners.
    for (AdvTargetingLibItem* item : EnumerateItems())
        if (item->type == adsPlace && (!best || item->order > best->order)
            && (!checkAudience || RecordAudienceMatch(*item)))
            best = item;
    return best;
}

} // namespace Norvellan::Game
