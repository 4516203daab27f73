#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

#include <optional>

namespace Norvellan::Match3 {

class BoardCell;
class Conveyor;

// One cell of a belt. When the next cell is not a neighbour the belt passes
// outside the board between them: outDir is the side content leaves through
// and the next cell's inDir the side it enters by; only the view cares.
struct ConveyorCell {
    BoardCell* boardCell = nullptr;
    BoardCell* nextBoardCell = nullptr;
    BoardCell* previousBoardCell = nullptr;
    Conveyor* conveyor = nullptr;
    std::optional<Match3Core::GridDir> inDir;
    std::optional<Match3Core::GridDir> outDir;
};

} // namespace Norvellan::Match3
