#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <vector>

namespace Norvellan::Match3 {

// Cell indexes of the start bonus blocks, row-major into the board area.
// The indexes come from a level file: one outside the area restricts no
// board cell, so it is left out rather than wrapped onto another cell.
struct StartBonusBlockCells {
    static bool IsInArea(const Match3Core::GridRect& area, int index)
    {
        return area.rowCount > 0 && area.colCount > 0 && index >= 0
               && static_cast<long long>(index) < static_cast<long long>(area.rowCount) * area.colCount;
    }

    static std::vector<Match3Core::GridCell> CellsOf(const Match3Core::GridRect& area, const std::vector<int>& indexes)
    {
        std::vector<Match3Core::GridCell> cells;
        cells.reserve(indexes.size());
        for (const int index : indexes)
            if (IsInArea(area, index))
                cells.push_back(area.GetCellByIndex(index));
        return cells;
    }
};

} // namespace Norvellan::Match3
