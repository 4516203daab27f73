/*
 * Looks up four round mechs in one go and forwards the boosters' calls to them. Before Find and
 * after Clear the pointers are null: RequireHit and StartSwap then throw, while the other
 * forwarding calls return without doing anything. The mechs are not owned here, so Clear only
 * drops the pointers.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileMechLinks.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <utility>

namespace Norvellan::Match3 {

void BoostTileMechLinks::Find(MechApi& api)
{
    _boostTileGoalMech = api.FindMech<BoostTileGoalMech>();
    _hitMech = api.FindMech<HitMech>();
    _swapMech = api.FindMech<SwapMech>();
    _turnMech = api.FindMech<TurnMech>();
}

void BoostTileMechLinks::Clear()
{
    _boostTileGoalMech = nullptr;
    _hitMech = nullptr;
    _swapMech = nullptr;
    _turnMech = nullptr;
}

HitMech& BoostTileMechLinks::RequireHit() const
{
    if (!_hitMech)
        throw Match3Core::M3Exception("BoostTileMech", "hit mech required!");
    return *_hitMech;
}

void BoostTileMechLinks::StartSwap(BoardCell& fromCell, BoardCell& toCell, SwapProcess::DoneHandler onDone) const
{
    if (!_swapMech)
        throw Match3Core::M3Exception("BoostTileMech", "swap mech required!");
    // The handler came in by value and is moved on, so it is not to be used after this call.
    _swapMech->StartProcessWithFixedTiles(fromCell, toCell, std::move(onDone), -1);
}

void BoostTileMechLinks::SpendTurn(int boostTileId) const
{
    // Without a turn mech no turn is spent and the caller simply goes on.
    if (_turnMech)
        _turnMech->SpendTurn(TurnAction(boostTileId));
}

void BoostTileMechLinks::CountGoalAction(int boostTileMechId) const
{
    if (_boostTileGoalMech)
        _boostTileGoalMech->OnGoalActionDone(boostTileMechId);
}

void BoostTileMechLinks::AddTileHitLock(Tile& tile) const
{
    // RemoveTileHitLock tests the same pointer, so adds and removes stay paired as long as neither
    // Find nor Clear runs between them.
    if (_hitMech)
        _hitMech->AddTileHitLock(tile);
}

void BoostTileMechLinks::RemoveTileHitLock(Tile& tile) const
{
    if (_hitMech)
        _hitMech->RemoveTileHitLock(tile);
}

void BoostTileMechLinks::MarkOwnTileHitReaction(IJetHitCellMarker& marker, BoardCell& tileCell) const
{
    if (_hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, tileCell, 1, 0, 0);
}

} // namespace Norvellan::Match3
