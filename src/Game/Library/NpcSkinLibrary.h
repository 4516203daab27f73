/*
 * Ties the "npcSkins" section to NpcSkinLibItem records, passing true to the base constructor
 * where NpcLibrary passes false.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/NpcSkinLibItem.h"

namespace Norvellan::Game {

// The "npcSkins" section.
class NpcSkinLibrary : public Core::BaseItemListLibrary<NpcSkinLibrary, NpcSkinLibItem> {
public:
    static constexpr const char* NAME = "npcSkins";

    NpcSkinLibrary()
        : BaseItemListLibrary(NAME, true)
    {
    }
};

} // namespace Norvellan::Game
