/*
 * Ties the "levelHardness" section to its item type, adding no lookups or load steps of its own to
 * the base list.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LevelHardnessLibItem.h"

namespace Norvellan::Game {

// The "levelHardness" section.
class LevelHardnessLibrary : public Core::BaseItemListLibrary<LevelHardnessLibrary, LevelHardnessLibItem> {
public:
    static constexpr const char* NAME = "levelHardness";

    LevelHardnessLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
