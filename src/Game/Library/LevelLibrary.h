/*
 * Ties the "level" section to LevelLibItem records and reports that it supports validation; the
 * list handling comes from the base template.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LevelLibItem.h"

namespace Norvellan::Game {

// The "level" section.
class LevelLibrary : public Core::BaseItemListLibrary<LevelLibrary, LevelLibItem> {
public:
    static constexpr const char* NAME = "level";

    LevelLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
