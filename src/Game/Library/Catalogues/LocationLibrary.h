/*
 * Binds the "location" section name to its item type and adds no lookups of its own to those of
 * the base list.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LocationLibItem.h"

namespace Norvellan::Game {

// The "location" section.
class LocationLibrary : public Core::BaseItemListLibrary<LocationLibrary, LocationLibItem> {
public:
    static constexpr const char* NAME = "location";

    LocationLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
