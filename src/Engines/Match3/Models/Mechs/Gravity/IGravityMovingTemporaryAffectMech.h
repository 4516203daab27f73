#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// A mech that can hold a gravity move back for a while (match, combo, colour
// bomb). Asked for moves out of a board cell and for prolongations, never for
// tiles entering from a generator. When its hold ends the mech calls
// MechApi::OnGravityMovingFromCellAffected and OnGravityMovingToCellAffected
// for the cells concerned, so the move is tried again.
class IGravityMovingTemporaryAffectMech {
public:
    virtual ~IGravityMovingTemporaryAffectMech() = default;
    // True holds the move back now.
    virtual bool BlocksGravityMovingTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) = 0;
};

} // namespace Norvellan::Match3
