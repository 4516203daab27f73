#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCellIndexSet.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcessList.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/OutDirApi.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileExchangeListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixStateReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class GravityMoveProcess;
class GravityMoveProcessStatics;
struct GravityKeptLists;
class IGeneratorMech;
class IGravityMechDebugListener;
class IGravityMechListener;
class IJetHitCellMarker;
class PortalMech;
class RouteLink;
class RouteLinkRegistry;

// The rule that makes tiles fall. It owns the gravity cells, the route
// manager, the out-direction planner and the running move processes, and
// decides which tile moves where: straight whenever it can, diagonally only
// when the straight way out of its cell is missing or ends in a stopper, on
// without stopping when the next way is free. Follow-up work of a burst of
// board events is coalesced into one pass 1 ms later on the round timeline.
class GravityMech final : public Match3Core::BaseApiMech<MechApi>,
                          public IGravityMech,
                          public ITileFixStateReactMech,
                          public ITileKillListenMech,
                          public IFixTilesInCellAffectMech,
                          public IStabilizableMech,
                          public IStateInCellUpdatableMech,
                          public ITileSpawnOrReplaceAffectMech,
                          public INearbyPosActionTemporaryAffectMech,
                          public ITileExchangeListenMech {
public:
    // Milliseconds for which a cell that a tile has just left stays locked:
    // what spaces the tiles of a falling column.
    static constexpr int FREE_CELL_TIMEOUT = 10;
    // The lock of the cell of a tile killed in it, drawn per kill.
    static constexpr int KILL_LOCK_MIN = 50;
    static constexpr int KILL_LOCK_MAX = 65;
    // Development builds prove the recheck's pre-test on every tile it
    // skips, and the coalesced pass's list of flagged cells.
    static constexpr bool CROSS_CHECK_MOVE_START_TEST = Match3Core::CROSS_CHECKS;
    // Development builds also keep the moving tiles in a map, as the mech
    // once did, and prove every tile's move mark against it.
    static constexpr bool CROSS_CHECK_TILE_PROCESS_MARKS = Match3Core::CROSS_CHECKS;

    GravityMech();
    ~GravityMech() override;

    // ---- Life cycle ----
    void Load(Match3Core::BaseLevel& level) override;
    // Lays the portal passages.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    int StartOrder() const override;
    // Routes, initial stoppers, first moves.
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // Restores every link exactly as saved, without link events or stopper checks.
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- Hooks ----
    void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) override;
    void OnTileUnfixedFromCell(Tile& unfixedTile, BoardCell* unfixedCell) override;
    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    // False while a running move brings a tile into the cell.
    bool AllowsFixTilesInCell(BoardCell& targetCell) override;
    bool IsStable() const override;
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }
    void UpdateStateInCell(BoardCell* cell) override;
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override;
    // Keeps swaps away from falling tiles and from cells a tile falls into.
    bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) override;
    void OnTileExchanged(Tile& srcTile, Tile& destTile) override;

    // ---- What the mech API and other mechs ask ----
    void ReactOnTileMovingAffected(Tile& tile) override;
    void ReactOnMovingFromCellAffected(BoardCell* fromBoardCell) override;
    void ReactOnMovingToCellAffected(BoardCell& toBoardCell) override;
    void ResolveRoutesForCell(BoardCell& boardCell) override;
    void RefreshTilePos(Tile& targetTile) override;
    void TryStartMoveProcessFromCell(BoardCell* fromBoardCell);
    void TryStartMoveProcessToCell(BoardCell* toBoardCell);
    // A new tile from outside the board (the generator) falls into the cell,
    // its fall started at fallStartTime. The caller has checked that tiles
    // may be fixed there.
    void StartOuterMoveProcess(Tile& tileToMove, BoardCell& toBoardCell, int fallStartTime);
    // The tile of the first running move (start order) into the cell that is
    // neither killed nor finished; null when none.
    Tile* FindTileWhichIsMovingToCell(BoardCell& toCell) const;
    // The destination of the first running move carrying the tile, or null.
    BoardCell* FindCellIntoWhichTileIsMoving(Tile& tile) const;
    GravityCell* GetGravityCell(BoardCell& boardCell) const;
    RouteManager& GetRouteManagerForHack() { return *_routeManager; }
    const Match3Core::M3OrderedSet<RouteLink*>& ActiveLinks() const;
    Match3::OutDirApi& OutDirApi() { return *_outDirApi; }

    // ---- Jet targets that would let a tile fall out of its cell (they only mark) ----
    // The out-direction must turn first when it is not targetDir; else the
    // straight way, the diagonal ones, or what blocks them.
    void MarkJetHitCellsForTileFallOut(IJetHitCellMarker& marker, Tile& tileToMove,
                                       Match3Core::GridDir targetDir) override;
    // Nothing for a hidden destination slot; a wait of 500 ms when the
    // destination is empty or its tile will move on; else what removes its tile.
    void MarkJetHitCellsForTileFallOutToCell(IJetHitCellMarker& marker, Tile& tileToMove, GravityCell& toCell);

    // ---- Move control ----
    void TryStartMoveProcessFromCell(GravityCell* fromCell);
    void TryStartMoveProcessToCell(GravityCell* toCell);
    bool TestMoveProcessAllowed(Tile& tileToMove, GravityCell& fromCell, GravityCell& toCell);
    // fromCell null: a tile from outside the board; fallStartTime -1: now.
    void StartMoveProcess(Tile& tileToMove, GravityCell* fromCell, GravityCell& toCell, int fallStartTime);
    // The process reached its target: it goes on or the tile lands.
    void OnProcessReachedDestCell(GravityMoveProcess& moveProcess);

    // False only where TryStartMoveProcessFromCell would neither start a
    // move nor draw: the recheck skips those cells.
    static bool MayStartMoveProcessFromCell(const GravityCell* fromCell);
    // The cell's tile may now pass that pre-test: the recheck visits it.
    // An empty cell is left out: only a tile fixed there can make it pass,
    // and whoever fixes one marks the cell then. Inline: the link changes of
    // every route update mark.
    void MarkMoveStartCandidate(GravityCell* cell)
    {
        if (AddMoveStartCandidate(cell) && _isRechecking)
            QueueRecheckOfCellTile(*cell);
    }
    // Marks the cells whose ways out lead into the cell. Out of the recheck
    // the marks queue nothing, so they make no call: the hooks that ask
    // this of most cells a tile leaves or passes keep no registers for it.
    void MarkMoveStartCandidateSources(const GravityCell& cell)
    {
        if (_isRechecking) [[unlikely]]
            return MarkAndQueueMoveStartCandidateSources(cell);
        VisitSourceCells(cell, [this](GravityCell* source) { AddMoveStartCandidate(source); });
    }
    bool IsMoveStartCandidate(const GravityCell& cell) const;
    // Every start into the cell is refused before its test asks any mech:
    // the cell is moving-locked, taken, targeted or disabled. There
    // TryStartMoveProcessToCell only draws the diagonal order.
    static bool RefusesEveryMoveInto(const GravityCell& toCell);
    // The attempts of TryStartMoveProcessToCell: the straight feeder, then
    // the diagonal ones in the drawn order. Out of line: most asks end at
    // the refusals before it, and need no saved registers then.
    [[gnu::noinline]] void TryEveryMoveProcessToCell(GravityCell& toCell);
    // Its attempts once one may start: straight is the straight feeder where
    // it passed the first refusals, else null.
    [[gnu::noinline]] void TryEveryMoveProcessToCellPastRefusals(GravityCell& toCell, GravityCell* straight);

    // ---- Stoppers ----
    void TrySetStopperStatusToCell(GravityCell* cell);
    void TryClearStopperStatusFromCell(GravityCell* cell);
    void ClearStopperStatusFromCell(GravityCell* cell);
    // True for a null cell or a stopper.
    static bool TestCellIsStopper(const GravityCell* cell);

    // ---- Coalesced follow-up work ----
    // Inline: the route updates request these for most links they touch.
    void ScheduleTrySetStopperStatusToCell(GravityCell* cell)
    {
        RaiseScheduledFlag(cell, &GravityCell::trySetStopperStatusScheduled, _stopperFlagCells);
    }
    void ScheduleTryClearStopperStatusFromCell(GravityCell* cell)
    {
        RaiseScheduledFlag(cell, &GravityCell::tryClearStopperStatusScheduled, _stopperFlagCells);
    }
    // What the three requests of a straight renewal do, at once: source set,
    // source clear, dest set. Listing a cell again changes nothing. Inline:
    // most route updates renew. Those of the route update at a cell a falling
    // tile passes are listed apart: the links stand as they were, and every
    // change to a tile, a way out or a stopper there sets or clears the
    // stoppers it touches at once, so their checks find nothing to do; the
    // coalesced pass only lowers their flags. Those flags are held by the
    // lists apart alone, so that most steps of a fall touch no cell for them.
    void ScheduleStopperChecksOfStraightRenewal(GravityCell& source, GravityCell& dest)
    {
        if (_isDisposing)
            return;
        if (_isRenewingPassedCell) {
            RaisePassedRenewalFlags(source, true);
            RaisePassedRenewalFlags(dest, false);
        } else {
            source.trySetStopperStatusScheduled = true;
            source.tryClearStopperStatusScheduled = true;
            dest.trySetStopperStatusScheduled = true;
            if (source.enabledIndex >= 0)
                _stopperFlagCells.Add(static_cast<std::size_t>(source.enabledIndex));
            if (dest.enabledIndex >= 0)
                _stopperFlagCells.Add(static_cast<std::size_t>(dest.enabledIndex));
        }
        if (!_extraActionsScheduled)
            EnsureExtraActionsScheduled();
    }
    // What a replayed forced route update's straight renewals' requests,
    // one by one, leave: the merged flags raised, the cells listed. Every
    // requested cell has its set check requested. rideOnRecheck: the caller
    // has just queued the recheck, and queued nothing since, so a pass
    // queued now would run right behind it; it runs in the recheck's task.
    void ScheduleFoldedStopperChecks(const RouteUpdateMemo& memo, bool rideOnRecheck)
    {
        if (_isDisposing || memo.stopperRequestCount == 0)
            return;
        if (_isRenewingPassedCell) {
            for (std::size_t i = 0; i < memo.listedWordCount; ++i)
                _passedRenewalFlagCells.AddWord(memo.listedWords[i].word, memo.listedWords[i].bits);
            for (std::size_t i = 0; i < memo.clearWordCount; ++i)
                _passedRenewalClearCells.AddWord(memo.clearWords[i].word, memo.clearWords[i].bits);
            if (memo.hasUnlistedRequest)
                for (std::size_t i = 0; i < memo.stopperRequestCount; ++i)
                    if (memo.stopperRequests[i].cell->enabledIndex < 0)
                        RaisePassedRenewalFlags(*memo.stopperRequests[i].cell, memo.stopperRequests[i].tryClear);
        } else {
            for (std::size_t i = 0; i < memo.stopperRequestCount; ++i) {
                const RouteUpdateMemo::StopperRequest& request = memo.stopperRequests[i];
                request.cell->trySetStopperStatusScheduled |= request.trySet;
                request.cell->tryClearStopperStatusScheduled |= request.tryClear;
            }
            for (std::size_t i = 0; i < memo.listedWordCount; ++i)
                _stopperFlagCells.AddWord(memo.listedWords[i].word, memo.listedWords[i].bits);
        }
        if (_extraActionsScheduled)
            return;
        if (rideOnRecheck)
            RideExtraActionsOnRecheck();
        else
            EnsureExtraActionsScheduled();
    }
    // Neither the recheck nor the pass is queued: a replayed update that
    // queues both may have the pass ride on the recheck.
    bool MayRideExtraActionsOnRecheck() const { return !_recheckScheduled && !_extraActionsScheduled; }
    // Whether the coalesced pass is to try setting, or clearing, the cell's
    // stopper status: its flag, or a passed cell's renewal listed it so.
    bool IsTrySetStopperStatusScheduled(const GravityCell& cell) const
    {
        return cell.trySetStopperStatusScheduled || IsListedByPassedRenewal(cell, _passedRenewalFlagCells);
    }
    bool IsTryClearStopperStatusScheduled(const GravityCell& cell) const
    {
        return cell.tryClearStopperStatusScheduled || IsListedByPassedRenewal(cell, _passedRenewalClearCells);
    }
    void ScheduleTryStartMoveProcessFromCell(GravityCell* cell)
    {
        RaiseScheduledFlag(cell, &GravityCell::tryStartMoveProcessFromThisScheduled, _moveStartFlagCells);
    }
    // A re-check of every fixed tile, 1 ms later (once per burst). Inline:
    // every route update asks, and most find it scheduled.
    void ScheduleProcessStartChecks()
    {
        if (!_recheckScheduled && !_isDisposing)
            ScheduleRecheck();
    }

    // ---- Shared parts ----
    MechApi& Api() const { return *api; }
    RouteLinkRegistry& Links() const { return *_links; }
    GravityMoveProcessStatics& MoveProcessStatics() const { return *_moveProcessStatics; }
    PortalMech* GetPortalMech() const { return _portalMech; }

    // Running moves in start order.
    const GravityMoveProcessList& moveProcesses() const { return _moveProcesses; }

    // The cells whose stopper flags only a passed cell's renewal raised, and
    // which the coalesced pass lowered without a visit (checked, in
    // development builds): what shows a test the listing apart ran. Those
    // lowered without a check are counted only where asked.
    int passedRenewalCellsLowered = 0;
    bool countsPassedRenewalCellsLowered = false;
    // The passes that ran in the recheck's task: what shows a test the ride ran.
    int passesRiddenOnRecheck = 0;
    // A pass waits to run in the queued recheck's task: the one task fewer
    // on the timeline than were it queued in its own.
    bool PassRidesOnRecheck() const { return _extraActionsRideOnRecheck; }

    // The gravity view; it registers the processes already running when it sets itself.
    Engine::Observers<IGravityMechListener> listeners;
    // Debugging tools that follow the route graph.
    Engine::Observers<IGravityMechDebugListener> debugListeners;

private:
    void SubscribeHandlers();
    void UnsubscribeHandlers();
    void OnGeneratorIsActiveChanged(Match3Core::GridCell pos, bool isActive);
    void OnOutDirsChanged(const std::vector<GravityCell*>& cells);
    // Listed even where the flag was raised already: a passed cell's renewal
    // may have raised it without listing the cell for a visit. A pass is
    // still ensured, as one raised on a cell the last pass had passed waits
    // for it.
    void RaiseScheduledFlag(GravityCell* cell, bool GravityCell::*flag, GravityCellIndexSet& flaggedCells)
    {
        if (!cell || _isDisposing)
            return;
        cell->*flag = true;
        if (cell->enabledIndex >= 0)
            flaggedCells.Add(static_cast<std::size_t>(cell->enabledIndex));
        if (!_extraActionsScheduled)
            EnsureExtraActionsScheduled();
    }
    // A passed cell's renewal requests the cell's set check, and its clear
    // check where asked: listed apart, or on the cell where it has no place.
    void RaisePassedRenewalFlags(GravityCell& cell, bool tryClear)
    {
        if (cell.enabledIndex < 0) {
            cell.trySetStopperStatusScheduled = true;
            if (tryClear)
                cell.tryClearStopperStatusScheduled = true;
            return;
        }
        const auto place = static_cast<std::size_t>(cell.enabledIndex);
        _passedRenewalFlagCells.Add(place);
        if (tryClear)
            _passedRenewalClearCells.Add(place);
    }
    static bool IsListedByPassedRenewal(const GravityCell& cell, const GravityCellIndexSet& listed)
    {
        return cell.enabledIndex >= 0 && listed.Contains(static_cast<std::size_t>(cell.enabledIndex));
    }
    // The flags a passed cell's renewal listed apart for the cell at that
    // place (listed there), raised on it.
    void RaiseListedPassedRenewalFlags(GravityCell& cell, std::size_t place)
    {
        cell.trySetStopperStatusScheduled = true;
        if (_passedRenewalClearCells.Contains(place))
            cell.tryClearStopperStatusScheduled = true;
    }
    // Those flags, where listed, raised and no longer listed: what the
    // cell's visit handles.
    void TakePassedRenewalFlags(GravityCell& cell, std::size_t place)
    {
        if (!_passedRenewalFlagCells.Contains(place))
            return;
        RaiseListedPassedRenewalFlags(cell, place);
        _passedRenewalFlagCells.Remove(place);
        _passedRenewalClearCells.Remove(place);
    }
    void EnsureExtraActionsScheduled();
    // The pass, due when the recheck just queued is: run by the recheck's
    // task, right after it, it spares a task of its own. Nor does it tell
    // the monitor again: the recheck's queueing just did, and nothing came
    // between. Inline: every cell a falling tile passes asks.
    void RideExtraActionsOnRecheck()
    {
        if constexpr (CROSS_CHECK_MOVE_START_TEST)
            CheckRecheckTakesTheRide();
        _extraActionsScheduled = true;
        _extraActionsRideOnRecheck = true;
    }
    // An engine fault where no recheck is queued for the pass to ride on.
    void CheckRecheckTakesTheRide() const;
    void ScheduleRecheck();
    // The recheck's task: the recheck, then the pass riding on it.
    void RunRecheckTask();
    void PerformScheduledExtraActions();
    void TryStartMoveProcesses();
    // The full attempt where the pre-test ruled a start out; an engine fault
    // when it started a move or drew.
    void CheckNoMoveProcessStartsFromCell(GravityCell* fromCell);
    // Tries the only diagonal cell, or the first two in an order drawn with
    // one GetBool(0.5): true takes the first one first.
    template <class TTry>
    bool TryDiagonals(const std::vector<GravityCell*>& cells, TTry&& tryCell);
    static bool IsFreeToSlide(const GravityCell& sourceCell);
    // The full attempts into a cell that refuses every move; an engine fault
    // when one started or the draws differ from the one order draw expected.
    void CheckNoMoveProcessStartsToCell(GravityCell& toCell);
    // ---- Moves and routes ----
    // Inline into OnProcessReachedDestCell, their only caller: every step of
    // every fall asks them.
    inline bool TryProlongMoveProcess(GravityMoveProcess& moveProcess);
    inline bool TryProlongMoveProcessToCell(GravityMoveProcess& moveProcess, GravityCell& toCell);
    // Inline into the move-start attempts: most end at its first refusals.
    inline bool TryStartMoveProcessFromCellToCell(GravityCell* fromCell, GravityCell* toCell);
    // Its attempt past the first refusals.
    inline bool TryStartPreTestedMoveProcess(GravityCell& fromCell, GravityCell& toCell);
    // TestMoveProcessAllowed past its first refusal: the destination is enabled and empty.
    bool TestMoveProcessAllowedToFreeCell(Tile& tileToMove, GravityCell& fromCell, GravityCell& toCell);
    // Its asks of the mechs that may refuse the destination or hold the move.
    [[gnu::noinline]] bool MarkedMechsAllowMove(Tile& tileToMove, GravityCell& fromCell, GravityCell& toCell);
    // TrySetStopperStatusToCell past its first refusal: the cell has a tile and is no stopper yet.
    void SetStopperStatusWhereBlocked(GravityCell& cell);
    void RemoveProcess(GravityMoveProcess& process);
    void ReleaseAllProcesses();
    // The move carrying a tile, read from the tile's mark (Tile::gravityMoveProcess).
    GravityMoveProcess* MoveProcessOf(const Tile& tile) const
    {
        if constexpr (CROSS_CHECK_TILE_PROCESS_MARKS)
            CheckMoveProcessMark(tile);
        return tile.gravityMoveProcess;
    }
    // Null when the tile leaves its move.
    void MarkMoveProcessOf(Tile& tile, GravityMoveProcess* process);
    void CheckMoveProcessMark(const Tile& tile) const;

    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    std::unique_ptr<RouteManager> _routeManager;
    std::unique_ptr<Match3::OutDirApi> _outDirApi;
    GravityMoveProcessList _moveProcesses;
    // Only for the cross-check of the tiles' move marks.
    Match3Core::M3OrderedMap<Tile*, GravityMoveProcess*> _moveProcessesByTile;
    // Kept by the round, as the mech is made anew for every load: the mech
    // API's fix-affect mechs but this one, the mechs that may hold a move,
    // and the enabled cells' gravity cells by enabled index.
    GravityKeptLists* _keptLists = nullptr;
    std::vector<Tile*> _tileWalkBuffer;
    RouteLinkRegistry* _links = nullptr;
    GravityMoveProcessStatics* _moveProcessStatics = nullptr;
    PortalMech* _portalMech = nullptr;
    IGeneratorMech* _generatorMech = nullptr;
    Engine::EventSubscription _generatorActiveChanged;
    Engine::EventSubscription _moveToCell;
    Engine::EventSubscription _moveFromCell;
    Engine::EventSubscription _outDirsChanged;
    // The move being tested is a prolongation (the tile already moves).
    bool _isTestingForProlong = false;
    bool _isStartingMoveProcess = false;
    bool _recheckScheduled = false;
    bool _extraActionsScheduled = false;
    // The scheduled pass runs in the queued recheck's task.
    bool _extraActionsRideOnRecheck = false;
    // While disposing, breaking the links schedules nothing.
    bool _isDisposing = false;

    // ---- Move-start bookkeeping ----
    // The mark of MarkMoveStartCandidate without the recheck's queueing;
    // true where the cell is marked.
    bool AddMoveStartCandidate(const GravityCell* cell)
    {
        if (!cell || cell->cellIndex < 0 || !cell->boardCell->fixedTile)
            return false;
        _moveStartCandidates.Add(static_cast<std::size_t>(cell->cellIndex));
        return true;
    }
    [[gnu::noinline]] void MarkAndQueueMoveStartCandidateSources(const GravityCell& cell);
    // The straight feeder (maybe null), then the diagonal ones.
    template <class TVisit>
    static void VisitSourceCells(const GravityCell& cell, TVisit&& visit)
    {
        visit(cell.PrimarySourceCell());
        for (GravityCell* source : cell.SecondarySourceCells())
            visit(source);
    }
    // TryStartMoveProcessFromCell where the start pre-test lets it start or
    // draw: what the hooks and passes call, as most of their cells can do neither.
    void TryPreTestedMoveProcessFromCell(GravityCell* cell);
    // Visits the recheck's walk position: what the walk over every tile does there.
    void VisitRecheckPosition(std::size_t position);
    // Adds the tile's walk position when it lies from `from` on.
    void QueueRecheckPosition(Tile& tile, std::size_t from);
    // The tile's first walk position from `from` on, by search; the walk's
    // size when none.
    std::size_t FindRecheckPosition(const Tile& tile, std::size_t from) const;
    // A cell marked during the walk: its tile's position, when ahead.
    void QueueRecheckOfCellTile(const GravityCell& cell);
    // The full walk's verdict on the positions the recheck skips.
    void CheckRecheckSkips(std::size_t from, std::size_t to);
    // By cellIndex: every cell whose tile may pass the start pre-test. Hooks
    // that can make it pass (a tile fixed, a way out changed or freed, a
    // stopper set) mark; the recheck drops the cells it finds failing.
    GravityCellIndexSet _moveStartCandidates;
    // By enabledIndex: the cells with a raised stopper flag (set or clear),
    // and with a raised move-start flag. A flag on a cell that is not
    // enabled stays raised and is never handled.
    GravityCellIndexSet _stopperFlagCells;
    GravityCellIndexSet _moveStartFlagCells;
    // By enabledIndex: the cells whose set check, and those whose clear check,
    // a passed cell's renewal requested (the first hold the second), with
    // their flags on the cells left down; a cell also listed above is visited
    // there, its flags raised first.
    GravityCellIndexSet _passedRenewalFlagCells;
    GravityCellIndexSet _passedRenewalClearCells;
    // While the route update at a cell a falling tile passes runs.
    bool _isRenewingPassedCell = false;
    // Development builds: the cells listed only for a passed cell's renewal,
    // visited in the pass's order and proven to find nothing to do.
    GravityCellIndexSet _passedRenewalOnlyCells;
    // An engine fault where a stopper check of the cell would change its status.
    void CheckStopperChecksChangeNothing(const GravityCell& cell) const;
    // An engine fault where a cell's flags and the flagged cells differ.
    void CheckFlaggedCellsAreListed() const;
    // Walk positions of the recheck still to visit.
    GravityCellIndexSet _recheckPositions;
    std::size_t _recheckPosition = 0;
    bool _isRechecking = false;
};

inline void GravityCell::ScheduleTrySetStopperStatus()
{
    if (_mech)
        _mech->ScheduleTrySetStopperStatusToCell(this);
}

inline void GravityCell::ScheduleTryClearStopperStatus()
{
    if (_mech)
        _mech->ScheduleTryClearStopperStatusFromCell(this);
}

inline void GravityCell::ScheduleStopperChecksOfStraightRenewal(GravityCell& source)
{
    if (_mech && source._mech == _mech)
        _mech->ScheduleStopperChecksOfStraightRenewal(source, *this);
    else {
        source.ScheduleTrySetStopperStatus();
        source.ScheduleTryClearStopperStatus();
        ScheduleTrySetStopperStatus();
    }
}

inline void GravityCell::MarkMoveStartCandidate()
{
    if (_mech)
        _mech->MarkMoveStartCandidate(this);
}

} // namespace Norvellan::Match3
