// The gravity mech's stoppers (cells whose ways out are all blocked, so that
// their feeders may slide diagonally) and the coalesced pass that a burst of
// board events leaves 1 ms later: the stopper checks and move starts flagged.

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityKeptLists.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechDebugListener.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Norvellan::Match3 {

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

} // namespace Norvellan::Match3
