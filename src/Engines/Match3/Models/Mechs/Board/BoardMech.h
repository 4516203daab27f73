#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardMech.h"

namespace Norvellan::Match3 {

// The match-3 board: cells are BoardCells, tiles are Tiles.
class BoardMech : public Match3Core::BaseTypedBoardMech<BoardCell, Tile> {
public:
    std::unique_ptr<Match3Core::BaseBoardCellState> CreateCellState() const override;

protected:
    std::unique_ptr<BoardCell> CreateCell(const Match3Core::GridCell& pos) override;
};

} // namespace Norvellan::Match3
