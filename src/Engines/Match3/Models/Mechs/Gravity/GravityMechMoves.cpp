// The gravity mech's moves: starting a tile's fall into a free cell,
// prolonging it cell by cell, ending it, and the recheck that finds the
// cells whose tiles may start.

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityKeptLists.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/MarkedMechs.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Norvellan::Match3 {

namespace {

// An engine fault where a kept count of raised marks is not the number of
// mechs whose mark is up.
template <class Mech, class Marked>
void CheckRaisedMarks(const GravityMech& gravity, const std::vector<Mech*>& mechs, int count, Marked marked)
{
    if (std::count_if(mechs.begin(), mechs.end(), [&marked](const Mech* mech) { return marked(*mech); }) != count)
        throw Match3Core::M3Exception(gravity, "a count of raised mech marks went wrong!");
}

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

// ---- Starting, prolonging and ending moves ----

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

// ---- Recheck of move starts ----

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
