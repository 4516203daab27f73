/*
 * Builds lookups by position and by mech id on the interface's virtual queries, so an implementer
 * supplies only the board, the unhidden cells and indexed mech access.
 */
#include "Engines/Match3/Models/IRoundView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"

namespace Norvellan::Match3 {

const BoardCell* IRoundView::GetCell(const Match3Core::GridCell& pos) const
{
    const BoardMech* board = Board();
    return board ? board->GetCell(pos, true) : nullptr;
}

bool IRoundView::IsCellUnhidden(const Match3Core::GridCell& pos) const
{
    // The set holds cell pointers, so a position is found by comparing each cell's Pos() in turn.
    for (const BoardCell* cell : UnhiddenCells())
        if (cell->Pos() == pos)
            return true;
    return false;
}

const Match3Core::BaseMech* IRoundView::FindMech(int mechId) const
{
    for (std::size_t index = 0; index < MechCount(); ++index)
        if (MechAt(index).Id() == mechId)
            return &MechAt(index);
    return nullptr;
}

} // namespace Norvellan::Match3
