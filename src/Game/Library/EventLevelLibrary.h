/*
 * Binds level records to the section name that is handed to the list base on construction, and
 * reports that this section supports validation.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LevelLibItem.h"

namespace Norvellan::Game {

// The "eventLevel" section.
class EventLevelLibrary : public Core::BaseItemListLibrary<EventLevelLibrary, LevelLibItem> {
public:
    static constexpr const char* NAME = "eventLevel";

    EventLevelLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
