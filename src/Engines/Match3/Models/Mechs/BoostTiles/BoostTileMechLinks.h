#pragma once

#include "Engines/Match3/Models/Mechs/Swap/SwapProcess.h"

namespace Norvellan::Match3 {

class BoardCell;
class BoostTileGoalMech;
class HitMech;
class IJetHitCellMarker;
class MechApi;
class SwapMech;
class Tile;
class TurnMech;

// The round mechs every booster mech calls, found at load; keeps the
// boosters' class template free of their headers. A missing hit, swap or
// turn mech is an engine fault when it is needed; a missing boost tile goal
// only skips the count.
class BoostTileMechLinks {
public:
    void Find(MechApi& api);
    void Clear();

    BoostTileGoalMech* BoostTileGoal() const { return _boostTileGoalMech; }
    HitMech* Hit() const { return _hitMech; }
    // The hit mech; an engine fault when the round has none.
    HitMech& RequireHit() const;

    void StartSwap(BoardCell& fromCell, BoardCell& toCell, SwapProcess::DoneHandler onDone) const;
    void SpendTurn(int boostTileId) const;
    void CountGoalAction(int boostTileMechId) const;
    void AddTileHitLock(Tile& tile) const;
    void RemoveTileHitLock(Tile& tile) const;
    // What a jet must hit to reach the tile of the cell: its own reaction
    // to one strong hit.
    void MarkOwnTileHitReaction(IJetHitCellMarker& marker, BoardCell& tileCell) const;

private:
    BoostTileGoalMech* _boostTileGoalMech = nullptr;
    HitMech* _hitMech = nullptr;
    SwapMech* _swapMech = nullptr;
    TurnMech* _turnMech = nullptr;
};

} // namespace Norvellan::Match3
