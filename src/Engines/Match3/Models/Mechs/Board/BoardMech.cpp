/*
 * Supplies the board with its cell type and with the snapshot record that BoardCell's save and
 * load cast to.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCellState.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseBoardCellState> BoardMech::CreateCellState() const
{
    return std::make_unique<BoardCellState>();
}

std::unique_ptr<BoardCell> BoardMech::CreateCell(const Match3Core::GridCell& pos)
{
    return std::make_unique<BoardCell>(pos);
}

} // namespace Norvellan::Match3
