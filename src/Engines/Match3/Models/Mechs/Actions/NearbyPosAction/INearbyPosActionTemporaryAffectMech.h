#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// A mech that blocks swap gestures while something of it runs (a swap, a
// fall, a spawn, a match, a booster effect); the answers hold for the moment only.
class INearbyPosActionTemporaryAffectMech {
public:
    virtual ~INearbyPosActionTemporaryAffectMech() = default;
    virtual bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) = 0;
    virtual bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) = 0;
};

} // namespace Norvellan::Match3
