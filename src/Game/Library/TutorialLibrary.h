/*
 * Hands the shared list library base its section name and item type for the tutorial; no state or
 * behaviour is added here.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/TutorialLibItem.h"

namespace Norvellan::Game {

// The "tutorial" section.
class TutorialLibrary : public Core::BaseItemListLibrary<TutorialLibrary, TutorialLibItem> {
public:
    static constexpr const char* NAME = "tutorial";

    TutorialLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }
};

} // namespace Norvellan::Game
