/*
 * Binds the "platformAction" section name to its item type; lookups come from the base list, as
 * this class adds none.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/PlatformActionLibItem.h"

namespace Norvellan::Game {

// The "platformAction" section.
class PlatformActionLibrary : public Core::BaseItemListLibrary<PlatformActionLibrary, PlatformActionLibItem> {
public:
    static constexpr const char* NAME = "platformAction";

    PlatformActionLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
