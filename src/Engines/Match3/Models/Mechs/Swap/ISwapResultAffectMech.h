#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// A judge of a player swap's result (the match mech): a swap stays, and
// counts as a turn, only when some judge takes one of its tiles.
class ISwapResultAffectMech {
public:
    virtual ~ISwapResultAffectMech() = default;
    // Would the tile, fixed in that cell, have an effect there (complete a match)?
    virtual bool IsWillAffectTileOnSwapResult(Tile& tile, BoardCell& hypotheticalCell) = 0;
    // Takes the tile into the cell and starts the effect; the judge fixes the tile itself.
    virtual void PerformAffectTileOnSwapResult(Tile& tile, BoardCell& boardCell) = 0;
};

} // namespace Norvellan::Match3
