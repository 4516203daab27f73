#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCellStore.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMechState.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechDebugListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/Levels/GravityLevelMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/Hooks/MarkedMechs.h"
#include "Engines/Match3/Models/Mechs/MechStartOrder.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace Norvellan::Match3 {

// Kept by the round for its next loads, so a load fills them without allocating.
struct GravityKeptLists {
    // The enabled cells' gravity cells by enabledIndex: the passes over the
    // flagged cells reach them without their board cells.
    std::vector<GravityCell*> enabledCells;
    // The mech API's fix-affect mechs but gravity, in its order: the
    // move-start test has given gravity's own answer already.
    std::vector<IFixTilesInCellAffectMech*> otherFixTilesAffectMechs;
    // The mechs that may hold a move back, in the mech API's order.
    std::vector<IGravityMovingTemporaryAffectMech*> movingTemporaryAffectMechs;
    // How many of the mechs above have their mark raised: the move-start
    // test skips a list while none has (most of the time).
    int raisedRefuseMarks = 0;
    int raisedHoldMarks = 0;
};

namespace {

// The mechs' raised marks counted anew in *count; null: no longer counted.
template <class Mech, class CountIn>
void CountRaisedMarks(const std::vector<Mech*>& mechs, int* count, CountIn countIn)
{
    // Out of any count first: a mech may come from a load never disposed.
    for (Mech* mech : mechs)
        countIn(*mech, nullptr);
    if (!count)
        return;
    *count = 0;
    for (Mech* mech : mechs)
        countIn(*mech, count);
}

// An engine fault where a kept count of raised marks is not the number of
// mechs whose mark is up.
template <class Mech, class Marked>
void CheckRaisedMarks(const GravityMech& gravity, const std::vector<Mech*>& mechs, int count, Marked marked)
{
    if (std::count_if(mechs.begin(), mechs.end(), [&marked](const Mech* mech) { return marked(*mech); }) != count)
        throw Match3Core::M3Exception(gravity, "a count of raised mech marks went wrong!");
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
    _links = &api->RoundShared<RouteLinkRegistry>();
    _moveProcessStatics = &api->RoundShared<GravityMoveProcessStatics>();
    const auto* levelMech = level.GetMech<GravityLevelMech>(true);
    _moveProcessStatics->kinematics.SetupStaticVars(levelMech ? levelMech->MaxVel() : 0.0f, levelMech ? levelMech->Acc() : 0.0f);
    _keptLists = &api->RoundShared<GravityKeptLists>();
    Match3Core::CollectMechsOfType(*api, _keptLists->movingTemporaryAffectMechs);
    auto& otherFixTilesAffectMechs = _keptLists->otherFixTilesAffectMechs;
    Match3Core::CollectMechsOfType(*api, otherFixTilesAffectMechs);
    std::erase(otherFixTilesAffectMechs, static_cast<IFixTilesInCellAffectMech*>(this));
    CountRaisedMarks(otherFixTilesAffectMechs, &_keptLists->raisedRefuseMarks,
                     [](IFixTilesInCellAffectMech& mech, int* count) { mech.CountMayRefuseFixTilesIn(count); });
    CountRaisedMarks(_keptLists->movingTemporaryAffectMechs, &_keptLists->raisedHoldMarks,
                     [](IGravityMovingTemporaryAffectMech& mech, int* count) { mech.CountMayHoldGravityMovesIn(count); });
    _portalMech = api->FindMech<PortalMech>();
    _generatorMech = api->FindMech<IGeneratorMech>();
    _outDirsChanged = _outDirApi->OutDirsChangedForCells.Subscribe(
        [this](const std::vector<GravityCell*>& cells) { OnOutDirsChanged(cells); });

    const auto& boardCells = api->BoardCells();
    const auto& enabledCells = api->EnabledBoardCells();
    _moveStartCandidates.Reset(boardCells.size());
    _stopperFlagCells.Reset(enabledCells.size());
    _passedRenewalFlagCells.Reset(enabledCells.size());
    _passedRenewalClearCells.Reset(enabledCells.size());
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        _passedRenewalOnlyCells.Reset(enabledCells.size());
    _moveStartFlagCells.Reset(enabledCells.size());
    auto& cellStore = api->RoundShared<GravityCellStore>();
    for (std::size_t i = 0; i < boardCells.size(); ++i) {
        GravityCell& cell = cellStore.Take(i, *boardCells[i], this);
        cell.cellIndex = static_cast<int>(i);
        boardCells[i]->gravityCell = &cell;
    }
    auto& enabledGravityCells = _keptLists->enabledCells;
    enabledGravityCells.resize(enabledCells.size());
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
    SubscribeHandlers();
    // The first recheck sorts out which cells may start.
    _moveStartCandidates.AddAll();
    _routeManager->OnStart();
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
        if (tile->isOnBoard && tile->fixedCell)
            TryPreTestedMoveProcessFromCell(tile->fixedCell->gravityCell);
    }
}

void GravityMech::SubscribeHandlers()
{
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
    if (_keptLists) {
        // The mechs are still there: they leave the counts.
        CountRaisedMarks(_keptLists->otherFixTilesAffectMechs, nullptr,
                         [](IFixTilesInCellAffectMech& mech, int* count) { mech.CountMayRefuseFixTilesIn(count); });
        CountRaisedMarks(_keptLists->movingTemporaryAffectMechs, nullptr,
                         [](IGravityMovingTemporaryAffectMech& mech, int* count) { mech.CountMayHoldGravityMovesIn(count); });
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
    gravityState.ReleaseRouteLinkStates();
    for (RouteLink* link : _links->ActiveLinks())
        gravityState.GetRouteLinkState().Load(*link);
    const auto& boardCells = api->BoardCells();
    gravityState.gravityCells.resize(boardCells.size());
    for (std::size_t i = 0; i < boardCells.size(); ++i)
        boardCells[i]->gravityCell->SaveState(gravityState.gravityCells[i]);
}

void GravityMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& gravityState = Match3Core::TypedState<GravityMechState>(*this, state);
    _links->ReleaseAllLinksWithoutBreaking();
    const auto& boardCells = api->BoardCells();
    for (std::size_t i = 0; i < boardCells.size() && i < gravityState.gravityCells.size(); ++i)
        boardCells[i]->gravityCell->LoadState(gravityState.gravityCells[i]);
    for (const auto& linkState : gravityState.routeLinks)
        _links->AddLinkFromState(*linkState);
    // Tiles and stoppers came back with the state.
    _moveStartCandidates.AddAll();
}

// ---- Hooks ----

void GravityMech::OnTileFixedInCell(Tile& /*fixedTile*/, BoardCell& fixedCell)
{
    GravityCell* cell = fixedCell.gravityCell;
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
    _routeManager->OnTileUnfixedFromCell(cell, _isStartingMoveProcess);
    TryStartMoveProcessToCell(cell);
}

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
    dest.isDestForMoveProcess = false;
    _routeManager->HandleGravityMoveProcessEvent(process.fromCell, dest);
    api->OnFixTilesInCellAffected(*dest.boardCell);
    TryStartMoveProcessToCell(&dest);
    listeners.Notify(&IGravityMechListener::OnGravityMoveProcessFinished, process);
    RemoveProcess(process);
}

bool GravityMech::AllowsFixTilesInCell(BoardCell& targetCell)
{
    return !(targetCell.gravityCell && targetCell.gravityCell->isDestForMoveProcess);
}

bool GravityMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    return AllowsFixTilesInCell(cell);
}

bool GravityMech::IsStable() const
{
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
    TryPreTestedMoveProcessFromCell(cell->gravityCell);
    TryStartMoveProcessToCell(cell->gravityCell);
}

bool GravityMech::BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& /*fromCell*/, BoardCell& toCell)
{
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
    StartMoveProcess(tileToMove, nullptr, *toBoardCell.gravityCell, fallStartTime);
}

Tile* GravityMech::FindTileWhichIsMovingToCell(BoardCell& toCell) const
{
    for (const GravityMoveProcess* process : _moveProcesses)
        if (process->destCell->boardCell == &toCell && !process->isKilled && !process->isFinished)
            return process->tile;
    return nullptr;
}

BoardCell* GravityMech::FindCellIntoWhichTileIsMoving(Tile& tile) const
{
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
    boardCell->gravityCell->hasGenerator = isActive;
    _routeManager->HandleFieldSituationChangeForCell(*boardCell->gravityCell);
}

void GravityMech::OnOutDirsChanged(const std::vector<GravityCell*>& cells)
{
    for (GravityCell* cell : cells)
        for (BoardCell* around : cell->boardCell->EnumerateAroundCells(true, false))
            if (around->gravityCell)
                _routeManager->HandleFieldSituationChangeForCell(*around->gravityCell);
}

// ---- Move control ----

namespace {

bool MayStartToCell(const GravityCell& fromCell, const GravityCell* toCell);

} // namespace

template <class TTry>
bool GravityMech::TryDiagonals(const std::vector<GravityCell*>& cells, TTry&& tryCell)
{
    if (cells.empty())
        return false;
    if (cells.size() == 1)
        return tryCell(cells[0]);
    // Copied: an attempt may change the lists.
    GravityCell* first = cells[0];
    GravityCell* second = cells[1];
    if (!api->Random().GetBool(0.5f))
        std::swap(first, second);
    return tryCell(first) || tryCell(second);
}

void GravityMech::TryStartMoveProcessFromCell(GravityCell* fromCell)
{
    if (!fromCell)
        return;
    if (GravityCell* straight = fromCell->PrimaryDestCell()) {
        if (TryStartMoveProcessFromCellToCell(fromCell, straight))
            return;
        // The tile waits for the straight way unless it ends in a stopper.
        if (!straight->isStopper)
            return;
    }
    TryDiagonals(fromCell->SecondaryDestCells(),
                 [this, fromCell](GravityCell* toCell) { return TryStartMoveProcessFromCellToCell(fromCell, toCell); });
}

bool GravityMech::IsFreeToSlide(const GravityCell& sourceCell)
{
    const GravityCell* straight = sourceCell.PrimaryDestCell();
    return !straight || straight->isStopper;
}

void GravityMech::TryStartMoveProcessToCell(GravityCell* toCell)
{
    if (!toCell)
        return;
    // Asked where the cell may take a tile: emptied, freed or rerouted.
    MarkMoveStartCandidateSources(*toCell);
    // Most cells asked are locked, as just left: every attempt is refused
    // before a mech is asked, and only the diagonal order is drawn.
    if (RefusesEveryMoveInto(*toCell)) {
        if constexpr (CROSS_CHECK_MOVE_START_TEST)
            CheckNoMoveProcessStartsToCell(*toCell);
        else if (toCell->SecondarySourceCells().size() >= 2)
            api->Random().GetBool(0.5f);
        return;
    }
    TryEveryMoveProcessToCell(*toCell);
}

void GravityMech::MarkAndQueueMoveStartCandidateSources(const GravityCell& cell)
{
    VisitSourceCells(cell, [this](GravityCell* source) { MarkMoveStartCandidate(source); });
}

void GravityMech::TryEveryMoveProcessToCell(GravityCell& toCell)
{
    // Most cells asked here have no diagonal feeder and a straight one that
    // fails the first refusals: they return before any register is saved.
    GravityCell* straight = toCell.PrimarySourceCell();
    const bool straightMayStart = straight && MayStartToCell(*straight, &toCell);
    if (!straightMayStart && toCell.SecondarySourceCells().empty())
        return;
    TryEveryMoveProcessToCellPastRefusals(toCell, straightMayStart ? straight : nullptr);
}

void GravityMech::TryEveryMoveProcessToCellPastRefusals(GravityCell& toCell, GravityCell* straight)
{
    if (straight && TryStartPreTestedMoveProcess(*straight, toCell))
        return;
    TryDiagonals(toCell.SecondarySourceCells(), [this, &toCell](GravityCell* fromCell) {
        return IsFreeToSlide(*fromCell) && TryStartMoveProcessFromCellToCell(fromCell, &toCell);
    });
}

bool GravityMech::RefusesEveryMoveInto(const GravityCell& toCell)
{
    const BoardCell& toBoardCell = *toCell.boardCell;
    return toBoardCell.tileMovingLockCount >= 1 || toBoardCell.fixedTile || toCell.isDestForMoveProcess
           || !toBoardCell.IsEnabled();
}

void GravityMech::CheckNoMoveProcessStartsToCell(GravityCell& toCell)
{
    Match3Core::M3Randomizer expected = api->Random();
    if (toCell.SecondarySourceCells().size() >= 2)
        expected.GetBool(0.5f);
    const std::size_t processCount = _moveProcesses.size();
    TryEveryMoveProcessToCell(toCell);
    if (api->Random().CurrentSeed() != expected.CurrentSeed() || _moveProcesses.size() != processCount)
        throw Match3Core::M3Exception(*this, "a move into a cell that refuses every move started or drew at "
                                                 + toCell.ToString());
}

inline bool GravityMech::TryStartMoveProcessFromCellToCell(GravityCell* fromCell, GravityCell* toCell)
{
    // The test's first refusals, without the call: most attempts end there;
    // past them the destination is enabled and empty, so the rest is asked.
    if (!fromCell || !MayStartToCell(*fromCell, toCell))
        return false;
    return TryStartPreTestedMoveProcess(*fromCell, *toCell);
}

inline bool GravityMech::TryStartPreTestedMoveProcess(GravityCell& fromCell, GravityCell& toCell)
{
    Tile& tile = *fromCell.boardCell->fixedTile;
    if (!TestMoveProcessAllowedToFreeCell(tile, fromCell, toCell))
        return false;
    StartMoveProcess(tile, &fromCell, toCell, -1);
    return true;
}

bool GravityMech::TestMoveProcessAllowed(Tile& tileToMove, GravityCell& fromCell, GravityCell& toCell)
{
    // Most attempts find the destination taken: that refusal stays cheap
    // enough to be inlined, the rest is asked apart.
    const BoardCell& toBoardCell = *toCell.boardCell;
    if (!toBoardCell.IsEnabled() || toBoardCell.fixedTile)
        return false;
    return TestMoveProcessAllowedToFreeCell(tileToMove, fromCell, toCell);
}

bool GravityMech::TestMoveProcessAllowedToFreeCell(Tile& tileToMove, GravityCell& fromCell, GravityCell& toCell)
{
    BoardCell& toBoardCell = *toCell.boardCell;
    if (fromCell.boardCell->tileMovingLockCount >= 1 || toBoardCell.tileMovingLockCount >= 1)
        return false;
    if (tileToMove.movingLockCount >= 1 || toCell.isDestForMoveProcess)
        return false;
    if (!_isTestingForProlong && MoveProcessOf(tileToMove))
        return false;
    // Most tests end here, with no mech marked: out of line past it, so
    // they keep no registers for the asks.
    if (_keptLists->raisedRefuseMarks == 0 && _keptLists->raisedHoldMarks == 0 && !CROSS_CHECK_MOVE_START_TEST)
        return true;
    return MarkedMechsAllowMove(tileToMove, fromCell, toCell);
}

bool GravityMech::MarkedMechsAllowMove(Tile& tileToMove, GravityCell& fromCell, GravityCell& toCell)
{
    BoardCell& toBoardCell = *toCell.boardCell;
    // A tile that entered a cell where no tile may come to rest (a running
    // combo's start cells) could end its fall there; it waits above instead.
    // Gravity's own answer is the target test above, so only the others are
    // asked, in the mech API's order; none while no mark is raised.
    if constexpr (CROSS_CHECK_MOVE_START_TEST) {
        CheckRaisedMarks(*this, _keptLists->otherFixTilesAffectMechs, _keptLists->raisedRefuseMarks,
                         [](const IFixTilesInCellAffectMech& mech) { return mech.MayRefuseFixTiles(); });
        CheckRaisedMarks(*this, _keptLists->movingTemporaryAffectMechs, _keptLists->raisedHoldMarks,
                         [](const IGravityMovingTemporaryAffectMech& mech) { return mech.MayHoldGravityMoves(); });
    }
    const bool othersAllow = (_keptLists->raisedRefuseMarks == 0 && !CROSS_CHECK_MOVE_START_TEST) || !AnyMarkedMechSays(
        _keptLists->otherFixTilesAffectMechs, CROSS_CHECK_MOVE_START_TEST,
        [](const IFixTilesInCellAffectMech& mech) { return mech.MayRefuseFixTiles(); },
        [&toBoardCell](IFixTilesInCellAffectMech& mech) { return !mech.AllowsFixTilesInCell(toBoardCell); },
        [&] {
            throw Match3Core::M3Exception(*this, "a mech that said it refuses no cell refused " + toCell.ToString());
        });
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        if (othersAllow != api->FixTilesInCellAffectMechsAllow(toBoardCell))
            throw Match3Core::M3Exception(*this, "the mechs other than gravity and the mech API disagree on fixing at "
                                                     + toCell.ToString());
    if (!othersAllow)
        return false;
    // Only the mechs that may hold a move now are asked.
    if (_keptLists->raisedHoldMarks == 0 && !CROSS_CHECK_MOVE_START_TEST)
        return true;
    return !AnyMarkedMechSays(
        _keptLists->movingTemporaryAffectMechs, CROSS_CHECK_MOVE_START_TEST,
        [](const IGravityMovingTemporaryAffectMech& mech) { return mech.MayHoldGravityMoves(); },
        [&](IGravityMovingTemporaryAffectMech& mech) {
            return mech.BlocksGravityMovingTemporary(tileToMove, *fromCell.boardCell, toBoardCell);
        },
        [&] {
            throw Match3Core::M3Exception(*this, "a mech that said it holds no move held one back into "
                                                     + toCell.ToString());
        });
}

void GravityMech::StartMoveProcess(Tile& tileToMove, GravityCell* fromCell, GravityCell& toCell, int fallStartTime)
{
    _isStartingMoveProcess = true;
    RaiseUnstable(_hasBecomeUnstable);
    if (fromCell) {
        api->OnTileMovingStart(tileToMove, toCell.boardCell, fromCell->boardCell);
        api->AddTemporaryCellLock(*fromCell->boardCell, FREE_CELL_TIMEOUT);
        api->UnfixTileFromCell(tileToMove, false);
    } else {
        api->OnTileMovingStart(tileToMove, toCell.boardCell, nullptr);
    }
    GravityMoveProcess& process = _moveProcessStatics->GetInstance();
    process.Load(*this, tileToMove, fromCell, toCell, fallStartTime);
    _moveProcesses.PushBack(process);
    MarkMoveProcessOf(tileToMove, &process);
    toCell.isDestForMoveProcess = true;
    _isStartingMoveProcess = false;
    _routeManager->HandleGravityMoveProcessEvent(fromCell, toCell);
    listeners.Notify(&IGravityMechListener::OnGravityMoveProcessStarted, process);
}

void GravityMech::OnProcessReachedDestCell(GravityMoveProcess& moveProcess)
{
    Tile& tile = *moveProcess.tile;
    GravityCell& dest = *moveProcess.destCell;
    api->OnTileMovingFinish(tile, dest.boardCell, moveProcess.fromCell ? moveProcess.fromCell->boardCell : nullptr);
    _routeManager->HandleGravityMoveProcessEvent(moveProcess.fromCell, dest);
    if (TryProlongMoveProcess(moveProcess))
        return;
    MarkMoveProcessOf(tile, nullptr);
    dest.isDestForMoveProcess = false;
    moveProcess.isFinished = true;
    listeners.Notify(&IGravityMechListener::OnGravityMoveProcessFinished, moveProcess);
    api->FixTileInCell(tile, *dest.boardCell, false);
    RemoveProcess(moveProcess);
}

inline bool GravityMech::TryProlongMoveProcess(GravityMoveProcess& moveProcess)
{
    GravityCell& current = *moveProcess.destCell;
    if (GravityCell* straight = current.PrimaryDestCell()) {
        if (TryProlongMoveProcessToCell(moveProcess, *straight))
            return true;
        if (!straight->isStopper)
            return false;
    }
    return TryDiagonals(current.SecondaryDestCells(), [this, &moveProcess](GravityCell* toCell) {
        return TryProlongMoveProcessToCell(moveProcess, *toCell);
    });
}

inline bool GravityMech::TryProlongMoveProcessToCell(GravityMoveProcess& moveProcess, GravityCell& toCell)
{
    GravityCell& current = *moveProcess.destCell;
    Tile& tile = *moveProcess.tile;
    _isTestingForProlong = true;
    const bool allowed = TestMoveProcessAllowed(tile, current, toCell);
    _isTestingForProlong = false;
    if (!allowed)
        return false;
    toCell.isDestForMoveProcess = true;
    current.isDestForMoveProcess = false;
    moveProcess.ProlongToCell(toCell);
    api->OnTileMovingStart(tile, toCell.boardCell, current.boardCell);
    listeners.Notify(&IGravityMechListener::OnProcessProlonged, moveProcess);
    // A cell a tile passes through is not locked: the next tile may follow at once.
    _isRenewingPassedCell = !_routeManager->alwaysVisitPassedRenewals;
    _routeManager->UpdateRoutesAtCell(*current.boardCell, true, 0);
    _isRenewingPassedCell = false;
    api->OnFixTilesInCellAffected(*current.boardCell);
    TryStartMoveProcessToCell(&current);
    return true;
}

void GravityMech::RemoveProcess(GravityMoveProcess& process)
{
    _moveProcesses.Remove(process);
    process.Release();
    if (_moveProcesses.empty() && IsStable())
        _hasBecomeStable.Raise();
}

// ---- Stoppers ----

bool GravityMech::TestCellIsStopper(const GravityCell* cell)
{
    return !cell || cell->isStopper;
}

namespace {

// The first refusals of setting and of clearing the status, tested before
// recursing into a feeder: most feeders are already done.
bool MayBecomeStopper(const GravityCell* cell)
{
    return cell && !cell->isStopper && cell->boardCell->fixedTile;
}

bool IsStopper(const GravityCell* cell)
{
    return cell && cell->isStopper;
}

// Visits the cell's diagonal feeders, at most four, copied first as the
// walks recurse; most cells have none, and then nothing is copied.
template <class TVisit>
void ForEachSecondarySourceCell(const GravityCell& cell, TVisit&& visit)
{
    const auto& secondarySources = cell.SecondarySourceCells();
    if (secondarySources.empty())
        return;
    std::array<GravityCell*, 4> sources{};
    for (std::size_t i = 0; i < sources.size() && i < secondarySources.size(); ++i)
        sources[i] = secondarySources[i];
    for (GravityCell* source : sources)
        if (source)
            visit(*source);
}

} // namespace

void GravityMech::TrySetStopperStatusToCell(GravityCell* cell)
{
    // Most requests end here: tested before the call into the full attempt.
    if (MayBecomeStopper(cell))
        SetStopperStatusWhereBlocked(*cell);
}

void GravityMech::SetStopperStatusWhereBlocked(GravityCell& first)
{
    // Up the straight feeders in a loop while a cell has no diagonal one:
    // there the straight feeder's walk is the last thing the cell does, so
    // the order stays that of the walk recursing into each feeder.
    GravityCell* cell = &first;
    while (true) {
        if (GravityCell* straight = cell->PrimaryDestCell(); straight && !straight->isStopper)
            return;
        for (const GravityCell* dest : cell->SecondaryDestCells())
            if (!dest->isStopper)
                return;
        cell->isStopper = true;
        debugListeners.Notify(&IGravityMechDebugListener::OnCellStopperStateChanged, *cell->boardCell, true);
        // Every feeder of a new stopper gets a chance to slide diagonally.
        GravityCell* primarySource = cell->PrimarySourceCell();
        MarkMoveStartCandidate(primarySource);
        ScheduleTryStartMoveProcessFromCell(primarySource);
        if (cell->SecondarySourceCells().empty()) {
            if (!MayBecomeStopper(primarySource))
                return;
            cell = primarySource;
            continue;
        }
        if (MayBecomeStopper(primarySource))
            SetStopperStatusWhereBlocked(*primarySource);
        ForEachSecondarySourceCell(*cell, [this](GravityCell& source) {
            if (MayBecomeStopper(&source))
                SetStopperStatusWhereBlocked(source);
        });
        return;
    }
}

void GravityMech::TryClearStopperStatusFromCell(GravityCell* cell)
{
    if (!cell || !cell->isStopper)
        return;
    if (cell->boardCell->fixedTile && TestCellIsStopper(cell->PrimaryDestCell())) {
        const auto& dests = cell->SecondaryDestCells();
        if (std::none_of(dests.begin(), dests.end(), [](const GravityCell* dest) { return !dest->isStopper; }))
            return;
    }
    ClearStopperStatusFromCell(cell);
}

void GravityMech::ClearStopperStatusFromCell(GravityCell* cell)
{
    // Every stopper the cell's feeders lead to through stoppers is cleared,
    // in whatever order: only the flags it raises (sets) and the pass (once)
    // follow from it. Up the straight feeders in a loop, then: most clears
    // walk a column, and only a diagonal feeder starts a walk of its own.
    while (IsStopper(cell)) {
        cell->isStopper = false;
        debugListeners.Notify(&IGravityMechDebugListener::OnCellStopperStateChanged, *cell->boardCell, false);
        if (cell->boardCell->fixedTile)
            ScheduleTryStartMoveProcessFromCell(cell);
        ForEachSecondarySourceCell(*cell, [this](GravityCell& source) {
            if (IsStopper(&source))
                ClearStopperStatusFromCell(&source);
        });
        cell = cell->PrimarySourceCell();
    }
}

// ---- Coalesced follow-up work ----

void GravityMech::EnsureExtraActionsScheduled()
{
    if (_extraActionsScheduled)
        return;
    _extraActionsScheduled = true;
    RaiseUnstable(_hasBecomeUnstable);
    api->ScheduleAction(1, [this] { PerformScheduledExtraActions(); });
}

void GravityMech::CheckRecheckTakesTheRide() const
{
    if (!_recheckScheduled || _extraActionsRideOnRecheck || _isDisposing)
        throw Match3Core::M3Exception(*this, "the pass rides on a recheck that is not queued!");
}

void GravityMech::PerformScheduledExtraActions()
{
    const auto& cells = _keptLists->enabledCells;
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        CheckFlaggedCellsAreListed();
    // The flagged cells in the enabled cells' order. A flag raised while
    // walking is handled if its cell comes later, as by a walk over all of
    // them; one raised on a cell already passed waits for the next pass.
    const bool checkPassedRenewals = CROSS_CHECK_MOVE_START_TEST && _routeManager->crossCheckPassedRenewals;
    if (checkPassedRenewals) {
        // Visited in order with the others, to prove each check finds nothing.
        _passedRenewalOnlyCells.Clear();
        _passedRenewalFlagCells.ForEach([this, &cells](std::size_t i) {
            RaiseListedPassedRenewalFlags(*cells[i], i);
            if (!_stopperFlagCells.Contains(i))
                _passedRenewalOnlyCells.Add(i);
            _stopperFlagCells.Add(i);
        });
        _passedRenewalFlagCells.Clear();
        _passedRenewalClearCells.Clear();
    }
    // By reference: in release builds the flag is a constant, not captured.
    _stopperFlagCells.ForEach([&](std::size_t i) {
        GravityCell* cell = cells[i];
        TakePassedRenewalFlags(*cell, i);
        if (checkPassedRenewals && _passedRenewalOnlyCells.Contains(i)) {
            CheckStopperChecksChangeNothing(*cell);
            ++passedRenewalCellsLowered;
            cell->tryClearStopperStatusScheduled = false;
            cell->trySetStopperStatusScheduled = false;
            _stopperFlagCells.Remove(i);
            return;
        }
        if (cell->tryClearStopperStatusScheduled) {
            cell->tryClearStopperStatusScheduled = false;
            TryClearStopperStatusFromCell(cell);
        }
        if (cell->trySetStopperStatusScheduled) {
            cell->trySetStopperStatusScheduled = false;
            TrySetStopperStatusToCell(cell);
        }
        if (!cell->tryClearStopperStatusScheduled && !cell->trySetStopperStatusScheduled)
            _stopperFlagCells.Remove(i);
    });
    // The flags only a passed cell's renewal raised are lowered, as their
    // visits would; a cell listed still (behind the walk) waits for the next
    // pass with them raised.
    passedRenewalCellsLowered += static_cast<int>(_passedRenewalFlagCells.TakeEachIn(
        _stopperFlagCells, [this, &cells](std::size_t i) { RaiseListedPassedRenewalFlags(*cells[i], i); },
        countsPassedRenewalCellsLowered));
    _passedRenewalClearCells.Clear();
    _extraActionsScheduled = false;
    // A listed cell has its flag raised: lowered and unlisted before the
    // visit, so a visit that raises it again lists it for the next pass.
    _moveStartFlagCells.ForEach([this, &cells](std::size_t i) {
        GravityCell* cell = cells[i];
        cell->tryStartMoveProcessFromThisScheduled = false;
        _moveStartFlagCells.Remove(i);
        TryPreTestedMoveProcessFromCell(cell);
    });
    if (IsStable())
        _hasBecomeStable.Raise();
}

void GravityMech::CheckStopperChecksChangeNothing(const GravityCell& cell) const
{
    const auto& dests = cell.SecondaryDestCells();
    const bool blocked = cell.boardCell->fixedTile && TestCellIsStopper(cell.PrimaryDestCell())
                         && std::all_of(dests.begin(), dests.end(), [](const GravityCell* dest) { return dest->isStopper; });
    if ((cell.tryClearStopperStatusScheduled && cell.isStopper && !blocked)
        || (cell.trySetStopperStatusScheduled && !cell.isStopper && blocked))
        throw Match3Core::M3Exception(*this, "a passed cell's renewal left a stopper check that changes the status at "
                                                 + cell.ToString());
}

void GravityMech::CheckFlaggedCellsAreListed() const
{
    const auto& cells = api->EnabledBoardCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GravityCell& cell = *cells[i]->gravityCell;
        // A passed cell's renewal raises no flag on an enabled cell: it lists the cell apart.
        const bool stopperFlag = cell.trySetStopperStatusScheduled || cell.tryClearStopperStatusScheduled;
        if (stopperFlag != _stopperFlagCells.Contains(i)
            || (_passedRenewalClearCells.Contains(i) && !_passedRenewalFlagCells.Contains(i))
            || cell.tryStartMoveProcessFromThisScheduled != _moveStartFlagCells.Contains(i))
            throw Match3Core::M3Exception(*this, "a raised flag and the flagged cells differ at " + cell.ToString());
    }
}

void GravityMech::ScheduleRecheck()
{
    _recheckScheduled = true;
    RaiseUnstable(_hasBecomeUnstable);
    api->ScheduleAction(1, [this] { RunRecheckTask(); });
}

void GravityMech::RunRecheckTask()
{
    TryStartMoveProcesses();
    // Lowered by a dispose on the way, as the pass's own task would be dropped.
    if (!_extraActionsRideOnRecheck)
        return;
    _extraActionsRideOnRecheck = false;
    ++passesRiddenOnRecheck;
    PerformScheduledExtraActions();
}

namespace {

bool MayStartToCell(const GravityCell& fromCell, const GravityCell* toCell)
{
    if (!toCell || !fromCell.boardCell->fixedTile)
        return false;
    // The target flag first: it lies in the line the caller reads next, and
    // during a fall it often refuses before the target's board cell is read.
    if (toCell->isDestForMoveProcess)
        return false;
    const BoardCell& toBoardCell = *toCell->boardCell;
    return toBoardCell.IsEnabled() && !toBoardCell.fixedTile;
}

// Follows TryStartMoveProcessFromCell step by step with only the first,
// cheapest refusals of each attempt; a choice between two diagonals draws,
// so it always counts as a possible start.
inline bool MayStartFromCell(const GravityCell& fromCell)
{
    if (const GravityCell* straight = fromCell.PrimaryDestCell()) {
        if (MayStartToCell(fromCell, straight))
            return true;
        if (!straight->isStopper)
            return false;
    }
    const auto& diagonals = fromCell.SecondaryDestCells();
    if (diagonals.size() >= 2)
        return true;
    return !diagonals.empty() && MayStartToCell(fromCell, diagonals[0]);
}

} // namespace

void GravityMech::TryStartMoveProcesses()
{
    _recheckScheduled = false;
    // By board cell: its first line holds the fixed tile, which drops most
    // candidates, and the gravity cell.
    const auto& boardCells = api->BoardCells();
    // The walk over the board's tiles as they stood, visiting only the
    // positions of candidate cells' tiles; copied, as moves may add tiles.
    // Made only once a candidate needs visiting.
    bool walkReady = false;
    const auto prepareWalk = [this, &walkReady] {
        if (walkReady)
            return;
        const auto& tiles = api->BoardTiles();
        _tileWalkBuffer.assign(tiles.begin(), tiles.end());
        _recheckPositions.Reset(_tileWalkBuffer.size());
        walkReady = true;
    };
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        prepareWalk();
    // The visit drops only the candidate it visits.
    _moveStartCandidates.ForEach([&](std::size_t i) {
        BoardCell* boardCell = boardCells[i];
        Tile* tile = boardCell->fixedTile;
        if (!tile) {
            // Only a tile fixed there can make it pass; that marks it again.
            _moveStartCandidates.Remove(i);
            return;
        }
        GravityCell* cell = boardCell->gravityCell;
        // A cell's fixed tile is on the board and fixed there, so the walk
        // would visit this cell at its position: not read of the tile.
        if constexpr (CROSS_CHECK_MOVE_START_TEST)
            if (!tile->isOnBoard || tile->fixedCell != boardCell)
                throw Match3Core::M3Exception(*this, "a cell's fixed tile is not fixed there at " + cell->ToString());
        // Its visit would only drop the cell: it fails the pre-test until a
        // hook marks it again, and that queues its tile anew. Dropping it now
        // spares the search for its walk position.
        if (!MayStartFromCell(*cell)) {
            _moveStartCandidates.Remove(i);
            return;
        }
        prepareWalk();
        QueueRecheckPosition(*tile, 0);
    });
    if (!walkReady) {
        if (IsStable())
            _hasBecomeStable.Raise();
        return;
    }
    _isRechecking = true;
    std::size_t skippedFrom = 0;
    // Positions added on the way are visited when they come.
    for (std::size_t position = _recheckPositions.NextFrom(0); position < _tileWalkBuffer.size();
         position = _recheckPositions.NextFrom(position + 1)) {
        _recheckPosition = position;
        if constexpr (CROSS_CHECK_MOVE_START_TEST)
            CheckRecheckSkips(skippedFrom, _recheckPosition);
        VisitRecheckPosition(_recheckPosition);
        skippedFrom = _recheckPosition + 1;
    }
    _isRechecking = false;
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        CheckRecheckSkips(skippedFrom, _tileWalkBuffer.size());
    if (IsStable())
        _hasBecomeStable.Raise();
}

void GravityMech::VisitRecheckPosition(std::size_t position)
{
    Tile* tile = _tileWalkBuffer[position];
    if (!tile->isOnBoard || !tile->fixedCell)
        return;
    GravityCell* cell = tile->fixedCell->gravityCell;
    if (!cell)
        return;
    TryPreTestedMoveProcessFromCell(cell);
    if (!MayStartFromCell(*cell))
        _moveStartCandidates.Remove(static_cast<std::size_t>(cell->cellIndex));
}

void GravityMech::TryPreTestedMoveProcessFromCell(GravityCell* cell)
{
    if (!cell)
        return;
    if (MayStartFromCell(*cell))
        TryStartMoveProcessFromCell(cell);
    else if constexpr (CROSS_CHECK_MOVE_START_TEST)
        CheckNoMoveProcessStartsFromCell(cell);
}

void GravityMech::QueueRecheckPosition(Tile& tile, std::size_t from)
{
    // The walk copies the board's tile list read whole, where a tile's board
    // slot is its place, and a tile is listed once: found there unless the
    // list was read whole again since (slots renumbered), or the tile is new.
    std::size_t position = tile.boardSlot;
    if (position >= _tileWalkBuffer.size() || _tileWalkBuffer[position] != &tile)
        position = FindRecheckPosition(tile, from);
    else if (position < from)
        position = _tileWalkBuffer.size();
    if constexpr (CROSS_CHECK_MOVE_START_TEST)
        if (position != FindRecheckPosition(tile, from))
            throw Match3Core::M3Exception(*this, "a tile's board slot misplaced it in the recheck's walk");
    if (position < _tileWalkBuffer.size())
        _recheckPositions.Add(position);
}

std::size_t GravityMech::FindRecheckPosition(const Tile& tile, std::size_t from) const
{
    const auto begin = _tileWalkBuffer.begin() + static_cast<std::ptrdiff_t>(from);
    return static_cast<std::size_t>(std::find(begin, _tileWalkBuffer.end(), &tile) - _tileWalkBuffer.begin());
}

void GravityMech::QueueRecheckOfCellTile(const GravityCell& cell)
{
    if (Tile* tile = cell.boardCell->fixedTile)
        QueueRecheckPosition(*tile, _recheckPosition + 1);
}

bool GravityMech::IsMoveStartCandidate(const GravityCell& cell) const
{
    return cell.cellIndex >= 0 && _moveStartCandidates.Contains(static_cast<std::size_t>(cell.cellIndex));
}

void GravityMech::CheckRecheckSkips(std::size_t from, std::size_t to)
{
    for (std::size_t position = from; position < to; ++position) {
        Tile* tile = _tileWalkBuffer[position];
        if (!tile->isOnBoard || !tile->fixedCell || !tile->fixedCell->gravityCell)
            continue;
        GravityCell* cell = tile->fixedCell->gravityCell;
        if (MayStartFromCell(*cell))
            throw Match3Core::M3Exception(*this, "the move-start recheck skipped a cell that may start at "
                                                     + cell->ToString());
        CheckNoMoveProcessStartsFromCell(cell);
    }
}

bool GravityMech::MayStartMoveProcessFromCell(const GravityCell* fromCell)
{
    return fromCell && MayStartFromCell(*fromCell);
}

void GravityMech::CheckNoMoveProcessStartsFromCell(GravityCell* fromCell)
{
    const std::int64_t seed = api->Random().CurrentSeed();
    const std::size_t processCount = _moveProcesses.size();
    TryStartMoveProcessFromCell(fromCell);
    if (api->Random().CurrentSeed() != seed || _moveProcesses.size() != processCount)
        throw Match3Core::M3Exception(*this, "a move the start pre-test ruled out started or drew at "
                                                 + fromCell->ToString());
}

} // namespace Norvellan::Match3
