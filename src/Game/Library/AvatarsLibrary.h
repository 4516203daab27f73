/*
 * Gives the shared item-list base the item type AvatarsLibItem and the name "avatars"; no lookup
 * is added at this level.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/AvatarsLibItem.h"

namespace Norvellan::Game {

// The "avatars" section.
class AvatarsLibrary : public Core::BaseItemListLibrary<AvatarsLibrary, AvatarsLibItem> {
public:
    static constexpr const char* NAME = "avatars";

    AvatarsLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
