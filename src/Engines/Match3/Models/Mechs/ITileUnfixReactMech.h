#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// Told when a tile leaves its cell (with notification).
class ITileUnfixReactMech {
public:
    virtual ~ITileUnfixReactMech() = default;
    // unfixedCell is null when the tile was fixed in no cell.
    virtual void OnTileUnfixedFromCell(Tile& unfixedTile, BoardCell* unfixedCell) = 0;
};

} // namespace Norvellan::Match3
