#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

#include <vector>

namespace Norvellan::Match3 {

class GravityCell;

// A gravity cell's record in the gravity mech's snapshot; its links are
// saved apart, as route link records.
struct GravityCellState {
    Match3Core::GridDir outDir = Match3Core::GridDir::DOWN;
    bool hasGenerator = false;
    Match3Core::GridDir generatorDir = Match3Core::GridDir::ZERO;
    bool isStopper = false;
    // The other ends of its diagonal links in the cell's own order: the
    // links' records come in the active set's order, which is not theirs.
    std::vector<GravityCell*> secondarySourceCells;
    std::vector<GravityCell*> secondaryDestCells;
};

} // namespace Norvellan::Match3
