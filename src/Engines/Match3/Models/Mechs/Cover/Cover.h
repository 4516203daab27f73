#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// A rectangle of cells under which everything is hidden and frozen until the
// cover goes, row by row from the top.
class Cover {
public:
    Cover(int idx, const Match3Core::GridRect& rect) : idx(idx), Rect(rect) {}

    // Its position in the level's list; indexes the saved state.
    int idx;
    Match3Core::GridRect Rect;
    // Row by row, left to right.
    std::vector<BoardCell*> Cells;
    // One list per local row, top row first.
    std::vector<std::vector<BoardCell*>> CellRows;
};

} // namespace Norvellan::Match3
