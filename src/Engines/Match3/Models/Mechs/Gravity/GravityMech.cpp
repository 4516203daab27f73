/*
 * Drives the falling of tiles: ties gravity cells to board cells and turns tile, generator and
 * direction events into route updates and attempts to start moves. Load takes the round's kept
 * storage and sets up the cells, Start hooks up the events and tries the first moves, and Dispose
 * lets go of both. A typical hook marks the cell as a move candidate, tells the route manager,
 * then tries a move out of the cell or into it. A moving tile points at its process, the process
 * sits in the list of running moves, and the destination cell's flag keeps other tiles from being
 * fixed there.
 */
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCellStore.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityKeptLists.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMechState.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechDebugListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/Levels/GravityLevelMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/MechStartOrder.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <cstddef>

// The moves are in GravityMechMoves.cpp, the stoppers and the coalesced
// pass in GravityMechStoppers.cpp, the jet marks in GravityMechJetMarking.cpp.

namespace Norvellan::Match3 {

namespace {

// The mechs' raised marks counted anew in *count; null: no longer counted.
template <class Mech, class CountIn>
void CountRaisedMarks(const std::vector<Mech*>& mechs, int* count, CountIn countIn)
{
    // Out of any count first: a mech may come from a load never disposed.
    for (Mech* mech : mechs)
        countIn(*mech, nullptr);
    // With null the work ends here: the mechs have left their old counter and get no new one,
    // which is how Dispose detaches them.
    if (!count)
        return;
    *count = 0;
    // Zeroed before the mechs get its address: they keep the number current from here on, so a
    // later reset would lose marks already raised.
    for (Mech* mech : mechs)
        countIn(*mech, count);
}

} // namespace

using Match3Core::GridDir;

GravityMech::GravityMech()
    : _routeManager(std::make_unique<RouteManager>(*this))
    , _outDirApi(std::make_unique<Match3::OutDirApi>(*this))
{
    // Every move start raises the unstable signal: a direct call spares the
    // handler's indirect one.
    TellMonitorStraight();
}

GravityMech::~GravityMech() = default;

// ---- Life cycle ----

void GravityMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _isDisposing = false;
    // The links, the move statics, the kept lists and the cells belong to the round, not to this
    // mech: they are borrowed here and outlive its Dispose.
    _links = &api->RoundShared<RouteLinkRegistry>();
    _moveProcessStatics = &api->RoundShared<GravityMoveProcessStatics>();
    const auto* levelMech = level.GetMech<GravityLevelMech>(true);
    // A level without a gravity part gets zero for both values, so nothing from an earlier load
    // lingers in the shared statics.
    _moveProcessStatics->kinematics.SetupStaticVars(levelMech ? levelMech->MaxVel() : 0.0f, levelMech ? levelMech->Acc() : 0.0f);
    _keptLists = &api->RoundShared<GravityKeptLists>();
    Match3Core::CollectMechsOfType(*api, _keptLists->movingTemporaryAffectMechs);
    auto& otherFixTilesAffectMechs = _keptLists->otherFixTilesAffectMechs;
    Match3Core::CollectMechsOfType(*api, otherFixTilesAffectMechs);
    // The cast matters: the list holds pointers to the interface part of each mech, so gravity
    // must be compared by that same part to be found.
    std::erase(otherFixTilesAffectMechs, static_cast<IFixTilesInCellAffectMech*>(this));
    // Counted after gravity has been taken out of the list, so its own mark can't keep the count
    // above zero.
    CountRaisedMarks(otherFixTilesAffectMechs, &_keptLists->raisedRefuseMarks,
                     [](IFixTilesInCellAffectMech& mech, int* count) { mech.CountMayRefuseFixTilesIn(count); });
    CountRaisedMarks(_keptLists->movingTemporaryAffectMechs, &_keptLists->raisedHoldMarks,
                     [](IGravityMovingTemporaryAffectMech& mech, int* count) { mech.CountMayHoldGravityMovesIn(count); });
    _portalMech = api->FindMech<PortalMech>();
    _generatorMech = api->FindMech<IGeneratorMech>();
    // Subscribed here and not with the other handlers in Start, so direction changes between Load
    // and Start are heard too; UnsubscribeHandlers drops it with the rest.
    _outDirsChanged = _outDirApi->OutDirsChangedForCells.Subscribe(
        [this](const std::vector<GravityCell*>& cells) { OnOutDirsChanged(cells); });

    const auto& boardCells = api->BoardCells();
    const auto& enabledCells = api->EnabledBoardCells();
    // Two kinds of index are in play. Candidates are places among all board cells (cellIndex), the
    // flag sets below are places among the enabled ones (enabledIndex). With 81 board cells of
    // which 70 are enabled, the first set takes 0 to 80 and the others 0 to 69, so an index of one
    // kind must not be used in a set of the other.
    _moveStartCandidates.Reset(boardCells.size());
    _stopperFlagCells.Reset(enabledCells.size());
    _passedRenewalFlagCells.Reset(enabledCells.size());
    _passedRenewalClearCells.Reset(enabledCells.size());
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        _passedRenewalOnlyCells.Reset(enabledCells.size());
    _moveStartFlagCells.Reset(enabledCells.size());
    auto& cellStore = api->RoundShared<GravityCellStore>();
    // The store hands back cells used by earlier loads, reset, and makes new ones just for the
    // places beyond its size. The index must run upward from 0, as the store appends when it is
    // short.
    for (std::size_t i = 0; i < boardCells.size(); ++i) {
        GravityCell& cell = cellStore.Take(i, *boardCells[i], this);
        cell.cellIndex = static_cast<int>(i);
        boardCells[i]->gravityCell = &cell;
    }
    auto& enabledGravityCells = _keptLists->enabledCells;
    enabledGravityCells.resize(enabledCells.size());
    // Runs after the loop above, since it reaches each gravity cell through the board cell's
    // pointer set there.
    for (std::size_t i = 0; i < enabledCells.size(); ++i) {
        enabledCells[i]->gravityCell->enabledIndex = static_cast<int>(i);
        enabledGravityCells[i] = enabledCells[i]->gravityCell;
    }
    if constexpr (CROSS_CHECK_TILE_PROCESS_MARKS)
        _moveProcessesByTile.Reserve(GravityMoveProcessStatics::POOL_SIZE);
    _tileWalkBuffer.reserve(boardCells.size() * 2);
    _routeManager->OnLoad();
}

int GravityMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    _routeManager->OnPostLoad();
    return 0;
}

int GravityMech::StartOrder() const
{
    return MechStartOrder::GRAVITY;
}

void GravityMech::Start()
{
    BaseApiMech::Start();
    // Before the route manager's OnStart, so that any new route it announces there already finds
    // the handlers in place.
    SubscribeHandlers();
    // The first recheck sorts out which cells may start.
    _moveStartCandidates.AddAll();
    _routeManager->OnStart();
    // A cell with neither a primary nor a diagonal destination is where falling ends, so it is
    // offered stopper status. This reads the links, hence its place after the route manager's
    // start.
    for (BoardCell* boardCell : api->EnabledBoardCells()) {
        GravityCell* cell = boardCell->gravityCell;
        if (cell && !cell->PrimaryDestCell() && cell->SecondaryDestCells().empty())
            TrySetStopperStatusToCell(cell);
    }
    // Copied, as moves may add tiles, into the recheck's buffer: no recheck
    // runs before the round's first task.
    const auto& tiles = api->BoardTiles();
    _tileWalkBuffer.assign(tiles.begin(), tiles.end());
    for (std::size_t i = 0; i < _tileWalkBuffer.size(); ++i) {
        Tile* tile = _tileWalkBuffer[i];
        // Tested at the tile's turn, not when the buffer was filled: a move started for an earlier
        // tile may have taken this one off its cell.
        if (tile->isOnBoard && tile->fixedCell)
            TryPreTestedMoveProcessFromCell(tile->fixedCell->gravityCell);
    }
}

void GravityMech::SubscribeHandlers()
{
    // The generator mech is optional; without it generator flags are not updated by events.
    if (_generatorMech)
        _generatorActiveChanged = _generatorMech->GeneratorIsActiveChanged().Subscribe(
            [this](Match3Core::GridCell pos, GridDir /*dir*/, bool isActive) {
                OnGeneratorIsActiveChanged(pos, isActive);
            });
    // A cell with a new route is first refilled, then emptied onward.
    _moveToCell = _routeManager->OnNeedTryMoveToCellByNewRoute.Subscribe(
        [this](GravityCell* cell) { TryStartMoveProcessToCell(cell); });
    _moveFromCell = _routeManager->OnNeedTryMoveToCellByNewRoute.Subscribe(
        [this](GravityCell* cell) { TryPreTestedMoveProcessFromCell(cell); });
}

void GravityMech::UnsubscribeHandlers()
{
    _generatorActiveChanged.Reset();
    _moveToCell.Reset();
    _moveFromCell.Reset();
    _outDirsChanged.Reset();
}

void GravityMech::Dispose()
{
    // The board is disposed first: board cells and tiles are gone, so nothing
    // here may reach them.
    _isDisposing = true;
    // Handlers go first, so nothing raised during the teardown below can call back into a board
    // that is gone.
    UnsubscribeHandlers();
    ReleaseAllProcesses();
    _isTestingForProlong = false;
    _isStartingMoveProcess = false;
    _recheckScheduled = false;
    _extraActionsScheduled = false;
    _extraActionsRideOnRecheck = false;
    _isRechecking = false;
    _isRenewingPassedCell = false;
    _routeManager->Clear();
    _outDirApi->Clear();
    debugListeners.Clear();
    // Null when the mech was never loaded; there is then nothing to take out of the counts.
    if (_keptLists) {
        // The mechs are still there: they leave the counts.
        CountRaisedMarks(_keptLists->otherFixTilesAffectMechs, nullptr,
                         [](IFixTilesInCellAffectMech& mech, int* count) { mech.CountMayRefuseFixTilesIn(count); });
        CountRaisedMarks(_keptLists->movingTemporaryAffectMechs, nullptr,
                         [](IGravityMovingTemporaryAffectMech& mech, int* count) { mech.CountMayHoldGravityMovesIn(count); });
        // Emptied after the uncounting, which walks these lists, so the round keeps their capacity
        // but no pointers to this load's mechs.
        _keptLists->otherFixTilesAffectMechs.clear();
        _keptLists->movingTemporaryAffectMechs.clear();
    }
    _portalMech = nullptr;
    _generatorMech = nullptr;
    EndListeners(listeners);
}

void GravityMech::ReleaseAllProcesses()
{
    // A release leaves the list's links alone; the clear unlinks them all.
    for (GravityMoveProcess* process : _moveProcesses)
        process->Release();
    _moveProcesses.Clear();
    // The tiles are gone with the board, their marks cleared when released.
    _moveProcessesByTile.Clear();
}

// The one place here that changes a tile's mark; a null process clears it. With the cross-check
// on, a map from tile to process is kept beside the mark, and the two are compared before each
// change, so a mark written elsewhere shows up at the next change of that tile.
void GravityMech::MarkMoveProcessOf(Tile& tile, GravityMoveProcess* process)
{
    if constexpr (CROSS_CHECK_TILE_PROCESS_MARKS) {
        CheckMoveProcessMark(tile);
        if (process)
            _moveProcessesByTile.Set(&tile, process);
        else
            _moveProcessesByTile.Remove(&tile);
    }
    tile.gravityMoveProcess = process;
}

void GravityMech::CheckMoveProcessMark(const Tile& tile) const
{
    // The map is keyed by non-const pointers, so the cast serves the lookup alone. A tile missing
    // from the map counts as having a null process.
    GravityMoveProcess* const* found = _moveProcessesByTile.Find(const_cast<Tile*>(&tile));
    if ((found ? *found : nullptr) != tile.gravityMoveProcess)
        throw Match3Core::M3Exception(*this, "a tile's move mark disagrees with the moving tiles!");
}

std::unique_ptr<Match3Core::BaseMechState> GravityMech::CreateState()
{
    return std::make_unique<GravityMechState>(static_cast<int>(api->BoardCells().size()));
}

void GravityMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& gravityState = Match3Core::TypedState<GravityMechState>(*this, state);
    // A state may be saved into more than once: the link records of the last save are given back
    // before new ones are taken, or both sets would be in it.
    gravityState.ReleaseRouteLinkStates();
    for (RouteLink* link : _links->ActiveLinks())
        gravityState.GetRouteLinkState().Load(*link);
    const auto& boardCells = api->BoardCells();
    gravityState.gravityCells.resize(boardCells.size());
    for (std::size_t i = 0; i < boardCells.size(); ++i)
        boardCells[i]->gravityCell->SaveState(gravityState.gravityCells[i]);
}

// Restores in three steps that depend on each other: the old links are dropped, the cells and then
// the links are rebuilt from their records, and last each cell's diagonal links are put back in
// its own order, which needs the links to exist. A state with fewer cells than the board leaves
// the remaining cells as they are.
void GravityMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& gravityState = Match3Core::TypedState<GravityMechState>(*this, state);
    _links->ReleaseAllLinksWithoutBreaking();
    const auto& boardCells = api->BoardCells();
    for (std::size_t i = 0; i < boardCells.size() && i < gravityState.gravityCells.size(); ++i)
        boardCells[i]->gravityCell->LoadState(gravityState.gravityCells[i]);
    for (const auto& linkState : gravityState.routeLinks)
        _links->AddLinkFromState(*linkState);
    for (std::size_t i = 0; i < boardCells.size() && i < gravityState.gravityCells.size(); ++i)
        boardCells[i]->gravityCell->RestoreSecondaryLinkOrder(gravityState.gravityCells[i]);
    // Tiles and stoppers came back with the state.
    _moveStartCandidates.AddAll();
}

// ---- Hooks ----

void GravityMech::OnTileFixedInCell(Tile& /*fixedTile*/, BoardCell& fixedCell)
{
    GravityCell* cell = fixedCell.gravityCell;
    // Marked before any attempt, so the cell stays a candidate for the recheck even if the move
    // tried at the end doesn't start.
    MarkMoveStartCandidate(cell);
    TrySetStopperStatusToCell(cell);
    _routeManager->OnTileFixedToCell(cell);
    TryPreTestedMoveProcessFromCell(cell);
}

void GravityMech::OnTileUnfixedFromCell(Tile& /*unfixedTile*/, BoardCell* unfixedCell)
{
    if (!unfixedCell)
        return;
    GravityCell* cell = unfixedCell->gravityCell;
    // Tested before the call: a tile that starts to fall leaves no stopper.
    if (cell && cell->isStopper)
        ClearStopperStatusFromCell(cell);
    // The flag tells the route manager whether the tile left because a move is being started or
    // for another reason.
    _routeManager->OnTileUnfixedFromCell(cell, _isStartingMoveProcess);
    // The cell has just been emptied, so a tile is sought for it, after the routes have taken in
    // the change.
    TryStartMoveProcessToCell(cell);
}

// Handles a tile at rest and a tile in motion. A fixed tile leaves its cell locked for a random
// time. A moving one has its process ended here: the destination is freed, routes and other mechs
// are told, and a new tile may head for the cell at once.
void GravityMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (BoardCell* cell = tileToKill.fixedCell)
        api->AddTemporaryCellLock(*cell, api->Random().GetInt(KILL_LOCK_MIN, KILL_LOCK_MAX));
    GravityMoveProcess* found = MoveProcessOf(tileToKill);
    if (!found)
        return;
    GravityMoveProcess& process = *found;
    process.SetIsKilled();
    MarkMoveProcessOf(tileToKill, nullptr);
    GravityCell& dest = *process.destCell;
    // Cleared before the calls below: while it is set, AllowsFixTilesInCell refuses the cell, and
    // the new move into it would meet the dead one's claim.
    dest.isDestForMoveProcess = false;
    _routeManager->HandleGravityMoveProcessEvent(process.fromCell, dest);
    api->OnFixTilesInCellAffected(*dest.boardCell);
    TryStartMoveProcessToCell(&dest);
    listeners.Notify(&IGravityMechListener::OnGravityMoveProcessFinished, process);
    // Last, because the listeners are still handed the process by reference.
    RemoveProcess(process);
}

bool GravityMech::AllowsFixTilesInCell(BoardCell& targetCell)
{
    // A cell that a tile is already falling to is refused, so two tiles can't end up in it. A
    // board cell without a gravity cell is allowed.
    return !(targetCell.gravityCell && targetCell.gravityCell->isDestForMoveProcess);
}

bool GravityMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    return AllowsFixTilesInCell(cell);
}

bool GravityMech::IsStable() const
{
    // An empty list of moves is not enough: a move may be half started, or a recheck or extra
    // actions may be waiting to run and start more.
    return _moveProcesses.empty() && !_isStartingMoveProcess && !_recheckScheduled && !_extraActionsScheduled;
}

void GravityMech::UpdateStateInCell(BoardCell* cell)
{
    if (!cell)
        return;
    // Called where tiles were placed without the fix hooks (conveyors).
    MarkMoveStartCandidate(cell->gravityCell);
    if (_routeManager->RoutesAreLoaded())
        _routeManager->UpdateRoutesAtCell(*cell, true, 0);
    // Out first, then in: if the tile here falls away, the second call can refill the cell it
    // left.
    TryPreTestedMoveProcessFromCell(cell->gravityCell);
    TryStartMoveProcessToCell(cell->gravityCell);
}

bool GravityMech::BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& /*fromCell*/, BoardCell& toCell)
{
    // Either end blocks the action: the tile itself is falling, or another tile is on its way to
    // the target cell.
    if (MoveProcessOf(tileToMove))
        return true;
    return toCell.gravityCell && toCell.gravityCell->isDestForMoveProcess;
}

bool GravityMech::BlocksNearbyPosActionFromCellTemporary(Tile& /*tileToMove*/, BoardCell& /*fromCell*/)
{
    return false;
}

void GravityMech::OnTileExchanged(Tile& srcTile, Tile& destTile)
{
    // The new tile is fixed without the hooks, and walks last.
    if (destTile.fixedCell)
        MarkMoveStartCandidate(destTile.fixedCell->gravityCell);
    GravityMoveProcess* found = MoveProcessOf(srcTile);
    if (!found)
        return;
    GravityMoveProcess& process = *found;
    // The process carries on with the new tile in place of the old, keeping its destination. The
    // old tile's mark is cleared and the new one's set, so each lookup by tile gives the right
    // answer before the listeners hear of it.
    process.tile = &destTile;
    MarkMoveProcessOf(srcTile, nullptr);
    MarkMoveProcessOf(destTile, &process);
    listeners.Notify(&IGravityMechListener::OnGravityMoveProcessTileExchanged, process, srcTile, destTile);
}

void GravityMech::ReactOnTileMovingAffected(Tile& tile)
{
    if (tile.fixedCell)
        TryPreTestedMoveProcessFromCell(tile.fixedCell->gravityCell);
}

void GravityMech::ReactOnMovingFromCellAffected(BoardCell* fromBoardCell)
{
    if (fromBoardCell)
        TryPreTestedMoveProcessFromCell(fromBoardCell->gravityCell);
}

void GravityMech::ReactOnMovingToCellAffected(BoardCell& toBoardCell)
{
    TryStartMoveProcessToCell(toBoardCell.gravityCell);
}

void GravityMech::ResolveRoutesForCell(BoardCell& boardCell)
{
    _routeManager->ResolveRoutesForCell(&boardCell);
}

void GravityMech::RefreshTilePos(Tile& targetTile)
{
    if (GravityMoveProcess* found = MoveProcessOf(targetTile))
        found->RefreshTilePos();
}

void GravityMech::TryStartMoveProcessFromCell(BoardCell* fromBoardCell)
{
    if (fromBoardCell)
        TryPreTestedMoveProcessFromCell(fromBoardCell->gravityCell);
}

void GravityMech::TryStartMoveProcessToCell(BoardCell* toBoardCell)
{
    if (toBoardCell)
        TryStartMoveProcessToCell(toBoardCell->gravityCell);
}

void GravityMech::StartOuterMoveProcess(Tile& tileToMove, BoardCell& toBoardCell, int fallStartTime)
{
    // A null source cell stands for a tile that comes from outside the gravity cells' routes.
    StartMoveProcess(tileToMove, nullptr, *toBoardCell.gravityCell, fallStartTime);
}

Tile* GravityMech::FindTileWhichIsMovingToCell(BoardCell& toCell) const
{
    // Killed and finished processes can still be in the list, as OnBeforeTileKill notifies
    // listeners before it removes one; they no longer bring a tile to the cell, so they are
    // skipped.
    for (const GravityMoveProcess* process : _moveProcesses)
        if (process->destCell->boardCell == &toCell && !process->isKilled && !process->isFinished)
            return process->tile;
    return nullptr;
}

BoardCell* GravityMech::FindCellIntoWhichTileIsMoving(Tile& tile) const
{
    // Unlike the search by cell, this one doesn't skip killed processes: a listener told of a
    // killed tile's end can still learn where it was heading.
    for (const GravityMoveProcess* process : _moveProcesses)
        if (process->tile == &tile)
            return process->destCell->boardCell;
    return nullptr;
}

GravityCell* GravityMech::GetGravityCell(BoardCell& boardCell) const
{
    return boardCell.gravityCell;
}

const Match3Core::M3OrderedSet<RouteLink*>& GravityMech::ActiveLinks() const
{
    return _links->ActiveLinks();
}

void GravityMech::OnGeneratorIsActiveChanged(Match3Core::GridCell pos, bool isActive)
{
    BoardCell* boardCell = api->GetBoardCell(pos);
    if (!boardCell || !boardCell->gravityCell)
        return;
    // Set before the route manager is called, so it judges the cell by the new generator state.
    boardCell->gravityCell->hasGenerator = isActive;
    _routeManager->HandleFieldSituationChangeForCell(*boardCell->gravityCell);
}

void GravityMech::OnOutDirsChanged(const std::vector<GravityCell*>& cells)
{
    // A changed direction affects the routes of the cells around it, so those are re-examined. A
    // neighbour shared by two changed cells is handled once for each.
    for (GravityCell* cell : cells)
        for (BoardCell* around : cell->boardCell->EnumerateAroundCells(true, false))
            if (around->gravityCell)
                _routeManager->HandleFieldSituationChangeForCell(*around->gravityCell);
}

} // namespace Norvellan::Match3
