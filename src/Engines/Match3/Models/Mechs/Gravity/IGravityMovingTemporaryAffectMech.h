#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/CountedMark.h"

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

    // False while the mech holds no move back, and gravity does not ask it.
    // A mech raises it whenever it takes on something that may hold a move
    // and may drop it when asked while it holds nothing; one that never drops
    // it is always asked.
    bool MayHoldGravityMoves() const { return _mayHoldGravityMoves.IsRaised(); }
    // The mark counted in *count from now on (null: no longer).
    void CountMayHoldGravityMovesIn(int* count) { _mayHoldGravityMoves.CountIn(count); }

protected:
    void SetMayHoldGravityMoves(bool mayHold) { _mayHoldGravityMoves.Set(mayHold); }

private:
    CountedMark _mayHoldGravityMoves;
};

} // namespace Norvellan::Match3
