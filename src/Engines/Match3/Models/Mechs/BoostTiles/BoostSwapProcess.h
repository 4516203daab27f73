#pragma once

#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"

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
    // Null once a rule has killed the tile (its pooled object may serve
    // another tile by then).
    Match3Core::M3PooledRef<Tile> boostTile;
};

} // namespace Norvellan::Match3
