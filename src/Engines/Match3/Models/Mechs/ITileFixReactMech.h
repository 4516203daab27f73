#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// Told when a tile comes to rest in a cell (with notification).
class ITileFixReactMech {
public:
    virtual ~ITileFixReactMech() = default;
    virtual void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) = 0;
};

} // namespace Norvellan::Match3
