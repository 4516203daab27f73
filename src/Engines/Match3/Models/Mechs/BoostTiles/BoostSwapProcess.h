#pragma once

#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// A player's swap of a boost tile with a neighbour, from the gesture until
// the tile fires 100 ms after the move ends.
class BoostSwapProcess final : public IParquetCarryProcess {
public:
    BoostSwapProcess(BoardCell& swapFromCell, BoardCell& swapToCell, BoardCell& swapInitialBoostCell)
        : fromCell(&swapFromCell), toCell(&swapToCell), initialBoostCell(&swapInitialBoostCell)
    {
    }

    // The cell the boost tile moved into.
    BoardCell* GetInitialOtherCell() const { return initialBoostCell == fromCell ? toCell : fromCell; }

    IParquetCarryProcess* ParentParquetCarryProcess() override { return nullptr; }

    // The cells as the player swapped them.
    BoardCell* fromCell;
    BoardCell* toCell;
    // Where the boost tile stood before the swap (fromCell or toCell).
    BoardCell* initialBoostCell;
    // Where the boost tile stands after the swap, and the tile; set when the
    // move ends.
    BoardCell* boostTileCell = nullptr;
    Tile* boostTile = nullptr;
    // The tile's id when the move ended: a pooled tile killed meanwhile and
    // reused by then carries another.
    int boostTileId = 0;
};

} // namespace Norvellan::Match3
