#pragma once

namespace Norvellan::Match3 {

class Tile;

// Told when one tile takes the place of another on the board.
class ITileExchangeListenMech {
public:
    virtual ~ITileExchangeListenMech() = default;
    // destTile has taken srcTile's place; srcTile is off the board, unreleased.
    virtual void OnTileExchanged(Tile& srcTile, Tile& destTile) = 0;
};

} // namespace Norvellan::Match3
