/*
 * Saves and restores a cell's snapshot fields by assigning the base that cell and record share.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCellState.h"
#include "Engines/Match3Core/Models/TypedState.h"

namespace Norvellan::Match3 {

void BoardCell::PerformSaveState(Match3Core::BaseBoardCellState& state)
{
    static_cast<BoardCellSavedFields&>(Match3Core::TypedState<BoardCellState>(*this, state)) = *this;
}

void BoardCell::PerformLoadState(const Match3Core::BaseBoardCellState& state)
{
    static_cast<BoardCellSavedFields&>(*this) = Match3Core::TypedState<BoardCellState>(*this, state);
    // These slots are not among the saved fields, so without the reset they would still point at
    // elements from before the load.
    spreadableElement = nullptr;
    grassElement = nullptr;
}

} // namespace Norvellan::Match3
