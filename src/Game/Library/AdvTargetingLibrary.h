/*
 * Binds the "advTargeting" name to AdvTargetingLibItem; the list behaviour comes from the shared
 * base, and the class adds only its name and constructor.
 */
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
};

} // namespace Norvellan::Game
