/*
 * Binds its record type to one section name; everything beyond that name and the constructor comes
 * from the list base.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/FtueLibItem.h"

namespace Norvellan::Game {

// The "ftue" section.
class FtueLibrary : public Core::BaseItemListLibrary<FtueLibrary, FtueLibItem> {
public:
    static constexpr const char* NAME = "ftue";

    FtueLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
