#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

namespace Norvellan::Match3 {

// The tutorial's progress in a round. The steps come from the level, so the
// current step is kept as its index and found again when the state loads.
class TutorialMechState final : public Match3Core::BaseMechState {
public:
    int currentIndex = -1;
    bool forbidAll = false;
    bool isActive = false;
    bool isStarted = false;
    bool isDone = false;
    bool startAllowed = false;
};

} // namespace Norvellan::Match3
