#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

namespace Norvellan::Match3 {

class BoardCell;

// One tutorial step on the round's board: the cells where each kind of input
// is allowed, and what the view leaves uncovered. Positions off the board
// are left out.
struct AllowedActionsSet {
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;

    // A swap is allowed between two cells of this set.
    CellSet swapCells;
    // A booster tile here may be triggered by a tap.
    CellSet triggerTileCells;
    // A booster action (hammer, maul, glove) may target these cells.
    CellSet boostActionCells;
    CellSet unhiddenCells;
    Match3Core::M3OrderedSet<Match3Core::GridEdge> unhiddenEdges;
};

} // namespace Norvellan::Match3
