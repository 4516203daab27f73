#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/TutorialLibItem.h"

#include <array>

namespace Norvellan::Game {

// The "tutorial" section.
class TutorialLibrary : public Core::BaseItemListLibrary<TutorialLibrary, TutorialLibItem> {
public:
    static constexpr const char* NAME = "tutorial";
    // The steps whose interface lives on the main canvas.
    static constexpr std::array<std::int32_t, 1> StepsWithCanvasUi = {87};

    TutorialLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // Whether a step starts with the level when a boost was never used there.
    bool HasOptionalM3TutorialOnLevelStart(std::int32_t levelId) const;
};

} // namespace Norvellan::Game
