#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

namespace Norvellan::Match3 {

// A gravity cell's record in the gravity mech's snapshot; its links are
// saved apart, as route link records.
struct GravityCellState {
    Match3Core::GridDir outDir = Match3Core::GridDir::DOWN;
    bool hasGenerator = false;
    Match3Core::GridDir generatorDir = Match3Core::GridDir::ZERO;
    bool isStopper = false;
};

} // namespace Norvellan::Match3
