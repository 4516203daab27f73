#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// Told when a tile comes to rest in a cell or leaves it (with notification).
class ITileFixStateReactMech {
public:
    virtual ~ITileFixStateReactMech() = default;
    virtual void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) = 0;
    // unfixedCell is null when the tile was fixed in no cell.
    virtual void OnTileUnfixedFromCell(Tile& unfixedTile, BoardCell* unfixedCell) = 0;
};

} // namespace Norvellan::Match3
