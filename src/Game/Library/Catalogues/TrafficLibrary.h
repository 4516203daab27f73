#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/TrafficLibItem.h"

namespace Norvellan::Game {

// The "traffic" section.
class TrafficLibrary : public Core::BaseItemListLibrary<TrafficLibrary, TrafficLibItem> {
public:
    static constexpr const char* NAME = "traffic";

    TrafficLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // The last offer, in document order, whose audience the player is in; null when none.
    TrafficLibItem* GetItemWithTargeting() const;
};

} // namespace Norvellan::Game
