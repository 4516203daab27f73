#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCellSavedFields.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardCell.h"

namespace Norvellan::Match3 {

// A BoardCell's record in a round snapshot: the saved fields, by the same names.
class BoardCellState : public Match3Core::BaseBoardCellState, public BoardCellSavedFields {};

} // namespace Norvellan::Match3
