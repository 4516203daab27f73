#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/AdvTargetingLibItem.h"

namespace Norvellan::Game {

// The "advTargeting" section.
class AdvTargetingLibrary : public Core::BaseItemListLibrary<AdvTargetingLibrary, AdvTargetingLibItem> {
public:
    static constexpr const char* NAME = "advTargeting";

    AdvTargetingLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // Of the items for the place whose audience the player is in, the one
    // with the highest order (the earlier on a tie); null when none.
    AdvTargetingLibItem* GetItemByTargeting(std::int32_t adsPlace) const;
    // The same choice, whatever the audience.
    AdvTargetingLibItem* GetItemByTargetingNoCheck(std::int32_t adsPlace) const;

private:
    AdvTargetingLibItem* Choose(std::int32_t adsPlace, bool checkAudience) const;
};

} // namespace Norvellan::Game
