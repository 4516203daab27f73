/*
 * Holds the part of the board that does not depend on the concrete cell and tile types: taking the
 * area from the level, sizing the snapshot record and reporting a doubly filled cell. The typed
 * board calls Load here first, because it builds its cells from the area set by it.
 */
#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardMech.h"

#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"
#include "Engines/Match3Core/Models/Tiles/BaseTile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

BaseBoardMechState::BaseBoardMechState(const BaseBoardMech& board)
{
    const GridRect& area = board.Area();
    const int count = area.rowCount * area.colCount;
    // A negative count would turn into a huge size; as 0 it reserves nothing and the loop does not
    // run.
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

void BaseBoardMech::RefuseSecondTile(const BaseTile& placed, const BaseTile& held, const GridCell& pos) const
{
    const BaseMech* heldMech = held.ParentMech();
    // Reads like "cell (2,3) already holds a tile of X!", without the "of" part when the held tile
    // has no parent mech.
    const std::string message = "cell " + pos.ToString() + " already holds a tile"
                                + (heldMech ? " of " + std::string(heldMech->Name()) : std::string()) + "!";
    // A level's host names the block at fault by the sender: the placing element's.
    if (const BaseMech* placingMech = placed.ParentMech())
        throw M3Exception(*placingMech, message);
    throw M3Exception(*this, message);
}

} // namespace Norvellan::Match3Core
