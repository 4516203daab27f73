#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCellState.h"

namespace Norvellan::Match3 {

void BoardCell::PerformSaveState(Match3Core::BaseBoardCellState& state)
{
    static_cast<BoardCellSavedFields&>(dynamic_cast<BoardCellState&>(state)) = *this;
}

void BoardCell::PerformLoadState(const Match3Core::BaseBoardCellState& state)
{
    static_cast<BoardCellSavedFields&>(*this) = dynamic_cast<const BoardCellState&>(state);
    spreadableElement = nullptr;
    grassElement = nullptr;
}

} // namespace Norvellan::Match3
