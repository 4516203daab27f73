#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/AvatarsLibItem.h"

namespace Norvellan::Game {

// The "avatars" section: player and opponent portraits.
class AvatarsLibrary : public Core::BaseItemListLibrary<AvatarsLibrary, AvatarsLibItem> {
public:
    static constexpr const char* NAME = "avatars";

    AvatarsLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // Drawn with the engine's global generator; fails with "Avatars list is empty!".
    AvatarsLibItem* GetRandomAvatar() const;
};

} // namespace Norvellan::Game
