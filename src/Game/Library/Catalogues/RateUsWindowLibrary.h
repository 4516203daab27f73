#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"

namespace Norvellan::Game {

// The "rateWindow" section.
class RateUsWindowLibrary : public Core::BaseItemListLibrary<RateUsWindowLibrary, RateUsWindowLibItem> {
public:
    static constexpr const char* NAME = "rateWindow";

    RateUsWindowLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // Of the windows with a suitable trigger whose every audience the player
    // is in, the one with the lowest order (the earlier on a tie); null when none.
    RateUsWindowLibItem* GetSuitableItem(const std::string& triggerType) const;
};

} // namespace Norvellan::Game
