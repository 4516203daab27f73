/*
 * Ties the "npc" section to NpcLibItem records and reports that it supports validation, with the
 * list handling left to the base template.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/NpcLibItem.h"

namespace Norvellan::Game {

// The "npc" section.
class NpcLibrary : public Core::BaseItemListLibrary<NpcLibrary, NpcLibItem> {
public:
    static constexpr const char* NAME = "npc";

    NpcLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
};

} // namespace Norvellan::Game
