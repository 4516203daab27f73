/*
 * Lets popcorn take part in the board's rules: spawning, gravity routes, tile fixing, nearby
 * actions and spreading all come down to whether HasPopcornAtCell finds popcorn in the cells
 * concerned. Damage and removal plug into the cell blocker base through the protected overrides. A
 * burst changes those answers at once, while its blow comes later and reports its course through
 * three parquet events. These events pass the one shared _blowProcess, so a handler that keeps the
 * reference finds no origin cell after the blow.
 */
#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3/Models/Mechs/Popcorn/IPopcornMechListener.h"
#include "Engines/Match3/Models/Mechs/Popcorn/Popcorn.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornBlowProcess.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileSpawnAtStartAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"

namespace Norvellan::Match3 {

// Popcorn: a blocker in place of a tile that every real hit, weak ones too,
// lowers. A hit at level 1 bursts it: the 3 x 3 around it is locked, and
// BLOW_DELAY later the blow hits those nine cells and the twelve edges
// inside the area, carrying parquet from the popcorn's cell.
class PopcornMech final : public CellBlockerMech<Popcorn, &BoardCellSavedFields::popcorn>,
                          public ITileSpawnOrReplaceAffectMech,
                          public IGravityRouteAffectMech,
                          public IFixTilesInCellAffectMech,
                          public INearbyPosActionStableAffectMech,
                          public ISimpleTileSpawnAtStartAffectMech,
                          public IWeakHitSenseMech,
                          public ISpreadableElementSpawnAffectMech,
                          public IParquetCarryMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Popcorn; }
    void Dispose() override
    {
        // The base goes first, so a notice raised while it is being disposed would still find its
        // listeners.
        CellBlockerMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 6;
    // Taken from the descriptor, so that the limit is set in one place.
    static constexpr int MAX_POPCORN_LEVEL = PopcornMechDescriptor::MAX_POPCORN_LEVEL;
    // Time from the burst to its blow. Popcorn burst by another's blow schedules its own blow 500
    // later instead of running it inside the first.
    static constexpr int BLOW_DELAY = 500;
    // Must stay above BLOW_DELAY: both run from the burst, so with 1000 against 500 the area is
    // still locked when the blow lands and stays so for another 500.
    static constexpr int BLOW_AREA_LOCK_TIME = 1000;

    PopcornMech() : CellBlockerMech(GOAL_PRIORITY, true) {}

    // The answer turns true as soon as the popcorn bursts, before its blow; from then on the
    // temporary locks guard the area, not this test.
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !HasPopcornAtCell(cell); }
    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType /*routeType*/) override
    {
        // Either end closes the route: nothing falls into popcorn, and nothing falls out of its
        // cell.
        return !HasPopcornAtCell(toCell) && !HasPopcornAtCell(fromCell);
    }
    // A generator has no source cell on the route, so the target alone decides.
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !HasPopcornAtCell(toCell); }
    // A page left behind: the popcorn bursts, blow and all.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    // This answer changes with a burst, which is why DestroyElement reports the cell through
    // OnFixTilesInCellAffected.
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !HasPopcornAtCell(targetCell); }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        // One popcorn is enough to block the pair, whichever of the two cells it stands in.
        return HasPopcornAtCell(cell1) || HasPopcornAtCell(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return HasPopcornAtCell(targetCell); }
    bool AllowsSimpleTileSpawnAtStart(BoardCell& spawnCell) override { return !HasPopcornAtCell(spawnCell); }
    bool AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        // Only the target counts; popcorn in the source cell does not stop spreading here.
        return !HasPopcornAtCell(toCell);
    }

    // Raised once for each cell of the blow, just after that cell is hit and before any edge is.
    Engine::Event<IParquetCarryProcess&, BoardCell&>& CellHitMadeFromParquetCarryProcessEvent() override
    {
        return _cellHitMadeFromParquetCarryProcess;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessStartEvent() override
    {
        return _parquetCarryProcessStart;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessDoneEvent() override { return _parquetCarryProcessDone; }

    bool HasPopcornAtCell(const BoardCell& cell) const { return HasElementAtCell(cell); }
    // Null when the cell holds no popcorn, so test the result before use.
    Popcorn* GetPopcornAtCell(const BoardCell& cell) const { return GetElementAtCell(cell); }
    const std::vector<Popcorn*>& Popcorns() const { return AllElements(); }

    // Ended in Dispose.
    Engine::Observers<IPopcornMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, Popcorn& popcorn) override;
    void DestroyElement(Popcorn& popcorn) override;
    void OnElementMoved(Popcorn& popcorn) override;

private:
    // Runs from the action DestroyElement schedules, and does nothing when there is no hit mech.
    void PerformPopcornBlow(BoardCell& popcornCell);

    // Holds a cell only while PerformPopcornBlow runs. One object serves every popcorn because
    // blows follow one another and never nest.
    PopcornBlowProcess _blowProcess;
    Engine::Event<IParquetCarryProcess&, BoardCell&> _cellHitMadeFromParquetCarryProcess;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessStart;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessDone;
};

} // namespace Norvellan::Match3
