/*
 * Ties the "hideBoxPath" section to its item type; item access comes from the base list, and no
 * validation is added here.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/HideBoxPathLibItem.h"

namespace Norvellan::Game {

// The "hideBoxPath" section.
class HideBoxPathLibrary : public Core::BaseItemListLibrary<HideBoxPathLibrary, HideBoxPathLibItem> {
public:
    static constexpr const char* NAME = "hideBoxPath";

    HideBoxPathLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
