/*
 * Chooses one rating window for a trigger in a single pass that keeps the best candidate so far.
 */
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"

#include "Game/Library/Core/AudienceMatch.h"

#include <algorithm>

namespace Norvellan::Game {

RateUsWindowLibItem* RateUsWindowLibrary::GetSuitableItem(const std::string& triggerType) const
{
    RateUsWindowLibItem* best = nullptr;
    for (RateUsWindowLibItem* item : EnumerateItems()) {
        // Skipping equal orders keeps the earlier window: with orders 5, 3, 3, all suitable, the
        // second wins.
        if ((best && item->order >= best->order) || !item->GetSuitableTriggerData(triggerType))
            continue;
        // all_of is true for an empty range, so a window without targeting suits every player.
        if (std::all_of(item->showTargeting.begin(), item->showTargeting.end(),
                        [](const RateUsWindowLibItem::ShowTargeting& show) { return RecordAudienceMatch(show); }))
            best = item;
    }
    return best;
}

} // namespace Norvellan::Game
