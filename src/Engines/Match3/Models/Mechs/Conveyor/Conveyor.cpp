/*
 * Links the cells of a belt into a ring and indexes them by board cell, so that FindCell needs no
 * search along the belt.
 */
#include "Engines/Match3/Models/Mechs/Conveyor/Conveyor.h"

namespace Norvellan::Match3 {

Conveyor::Conveyor(const std::vector<BoardCell*>& cells, const DirMap& outDirs, const DirMap& inDirs,
                   ConveyorColor color)
    : _color(color)
{
    const std::size_t count = cells.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto cell = std::make_unique<ConveyorCell>();
        cell->boardCell = cells[i];
        // Modulo closes the ring: with 4 cells, cell 3 gets cell 0 as next, and cell 0 gets (0 + 4
        // - 1) % 4 = 3 as previous. Adding count first keeps the unsigned index from wrapping
        // below zero.
        cell->nextBoardCell = cells[(i + 1) % count];
        cell->previousBoardCell = cells[(i + count - 1) % count];
        cell->conveyor = this;
        if (const Match3Core::GridDir* dir = inDirs.Find(cells[i]))
            cell->inDir = *dir;
        if (const Match3Core::GridDir* dir = outDirs.Find(cells[i]))
            cell->outDir = *dir;
        // Must come before the move, which leaves cell null.
        _conveyorCellsByBoardCell.Add(cells[i], cell.get());
        _cells.push_back(std::move(cell));
    }
}

ConveyorCell* Conveyor::FindCell(BoardCell* boardCell) const
{
    ConveyorCell* const* found = _conveyorCellsByBoardCell.Find(boardCell);
    return found ? *found : nullptr;
}

} // namespace Norvellan::Match3
