#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include "Game/Library/Items/LevelLibItem.h"

#include <vector>

namespace Norvellan::Game {

// The level lists of the configuration library that the match-3 scene reads:
// the ordinary levels by order and the event levels. The configuration
// library provides the live one; while it lives it is Instance.
class ILevelLibrary : public LiveInstance<ILevelLibrary> {
public:
    virtual ~ILevelLibrary() = default;

    // Indexed by order; a missing order holds null.
    virtual const std::vector<LevelLibItem*>& LevelsByOrder() const = 0;
    virtual std::vector<LevelLibItem*> EnumerateEventLevels() const = 0;
};

} // namespace Norvellan::Game
