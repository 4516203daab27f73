#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardMech.h"

#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

BaseBoardMechState::BaseBoardMechState(const BaseBoardMech& board)
{
    const GridRect& area = board.Area();
    const int count = area.rowCount * area.colCount;
    cells.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        cells.push_back(board.CreateCellState());
}

void BaseBoardMech::Load(BaseLevel& level)
{
    BaseMech::Load(level);
    const BoardLevelMech* boardLevelMech = level.BoardMech();
    if (!boardLevelMech)
        throw M3Exception(*this, "board level data required!");
    _area = boardLevelMech->Area;
}

} // namespace Norvellan::Match3Core
