#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Grid/GridVector.h"

#include <vector>

namespace Norvellan::Match3Core {

// How the board's level data reads a board block.
class IBoardLevelMechImporter {
public:
    virtual ~IBoardLevelMechImporter() = default;
    virtual GridRect GetBoardArea() const = 0;
    // For level tools; the engine reads nothing from it.
    virtual GridVector EditorCellDelta() const = 0;
    // The enabled cells in the order of the block's list.
    virtual std::vector<GridCell> EnumerateEnabledBoardCells() const = 0;
};

} // namespace Norvellan::Match3Core
