/*
 * Turns a block's cell indexes into board cells and remembers which cells are taken, so a block
 * whose objects overlap is refused. Positions come from CellOf or RectFrom and are then passed to
 * Claim, which does the recording.
 */
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

Match3Core::GridCell BlockObjectCells::CellOf(std::string_view kind, int index) const
{
    Match3Core::CheckBlockCellIndex(_importerName, kind, index, _boardArea);
    return _boardArea.GetCellByIndex(index);
}

Match3Core::GridRect BlockObjectCells::RectFrom(std::string_view kind, int index, int rowCount, int colCount) const
{
    // Only the starting index is checked here; a size that runs past the area is caught by Claim.
    return {CellOf(kind, index), rowCount, colCount};
}

void BlockObjectCells::Claim(std::string_view kind, const Match3Core::GridRect& rect)
{
    if (!_boardArea.HasCell(rect.TopLeftCell()) || !_boardArea.HasCell(rect.BottomRightCell()))
        Fail(std::string(kind) + " " + rect.ToString() + " is out of the board area " + _boardArea.ToString() + "!");
    // emplace reports a cell that is already taken: after a 2x2 rect at (0,0), a claim on (1,1)
    // fails.
    for (int row = rect.TopRow(); row < rect.BottomRow(); ++row)
        for (int col = rect.LeftCol(); col < rect.RightCol(); ++col)
            if (!_claimed.emplace(row, col).second)
                Fail(std::string(kind) + " at (" + std::to_string(row) + "," + std::to_string(col)
                     + ") shares its cell with another object of the block!");
}

void BlockObjectCells::Fail(const std::string& message) const
{
    throw Match3Core::M3Exception(_importerName, message, {}, 2);
}

} // namespace Norvellan::Match3
