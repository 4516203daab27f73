#pragma once

#include "Engines/Match3Core/Utils/M3CountRelation.h"

namespace Norvellan::Match3 {

// One goal's record in a round snapshot (the debug flag is not saved).
struct GoalState {
    int completionLockCount = 0;
    bool collectionComplete = false;
    Match3Core::M3CountRelationState progress;
};

} // namespace Norvellan::Match3
