/*
 * Ties the "decorType" section to its item type; loading and lookup come from the base list, with
 * no queries added here.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DecorTypeLibItem.h"

namespace Norvellan::Game {

// The "decorType" section.
class DecorTypeLibrary : public Core::BaseItemListLibrary<DecorTypeLibrary, DecorTypeLibItem> {
public:
    static constexpr const char* NAME = "decorType";

    DecorTypeLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
