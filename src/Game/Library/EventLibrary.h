/*
 * Binds event records to their section name and passes it to the list base, adding no behaviour of
 * its own.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/EventLibItem.h"

namespace Norvellan::Game {

// The "event" section.
class EventLibrary : public Core::BaseItemListLibrary<EventLibrary, EventLibItem> {
public:
    static constexpr const char* NAME = "event";

    EventLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
