/*
 * Supplies the item-list base with BoostLibItem and the name "boost"; it declares no members
 * beyond the name and constructor.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BoostLibItem.h"

namespace Norvellan::Game {

// The "boost" section.
class BoostLibrary : public Core::BaseItemListLibrary<BoostLibrary, BoostLibItem> {
public:
    static constexpr const char* NAME = "boost";

    BoostLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
