#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DailyLibItem.h"

namespace Norvellan::Game {

// The "daily" section.
class DailyLibrary : public Core::BaseItemListLibrary<DailyLibrary, DailyLibItem> {
public:
    static constexpr const char* NAME = "daily";

    DailyLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // Of the calendars whose audience the player is in, the one with the
    // highest priority (the earlier on a tie); null when none.
    DailyLibItem* GetHighPriorityItemWithTargeting() const;
};

} // namespace Norvellan::Game
