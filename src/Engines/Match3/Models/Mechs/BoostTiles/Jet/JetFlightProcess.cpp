/*
 * Flies one jet from its start cell to its landing, leg by leg. Each leg schedules its own end,
 * and after the random take-off leg each arrival chooses the target afresh from marks that other
 * mechs place on the cells. The jet then flies on, circles in waiting legs, or lands, which it
 * does when the choice is the cell it has just reached or there is no cell at all. Marks, ranks
 * and aim counts sit in cell records shared by all jets, so marks are cleared before each choice
 * while aims are raised and lowered in pairs.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetFlightProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetFinishController.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <cstdint>

namespace Norvellan::Match3 {

using Match3Core::GridPoint;
using Match3Core::GridRect;
using Match3Core::M3Math;

namespace {

// Without a progression mech the whole board counts as the page.
GridRect CurrentPageArea(MechApi& api)
{
    return api.ProgressionMech() ? api.ProgressionMech()->CurrentPageArea() : api.BoardArea();
}

// The walk's (n+1)-th cell that passes the test; the walks count the same
// set twice, so running out is a fault.
template <class TTest>
BoardCell* NthCell(const MechApi::CellSet& cells, int n, TTest&& test)
{
    // The && lets n count down only on cells that pass: with n = 1 and cells A, B, C of which A
    // and C pass, A lowers n to 0 and C is returned.
    for (BoardCell* cell : cells)
        if (test(*cell) && n-- == 0)
            return cell;
    throw Match3Core::M3Exception("JetFlightProcess", "unexpected error!");
}

} // namespace

void JetFlightProcess::SetupStaticVars(MechApi& api, int durationCoef1, int durationCoef2, int maxTotalDuration1,
                                       int maxTotalDuration2)
{
    JetFlightSettings& settings = api.RoundShared<JetFlightSettings>();
    // The second coefficient's default hangs on the first: given a first
    // coefficient, a zero second one stays zero.
    if (durationCoef1 == 0) {
        // A second coefficient passed along with a zero first one is dropped: (0, 40) gives both
        // defaults, while (300, 0) keeps 300 and 0.
        settings.durationCoef1 = JetFlightSettings::DEFAULT_DURATION_COEF1;
        settings.durationCoef2 = JetFlightSettings::DEFAULT_DURATION_COEF2;
    } else {
        settings.durationCoef1 = durationCoef1;
        settings.durationCoef2 = durationCoef2;
    }
    // Unlike the coefficients, each limit falls back on its default independently of the other.
    settings.maxTotalDuration1 = maxTotalDuration1 == 0 ? JetFlightSettings::DEFAULT_MAX_TOTAL_DURATION1 : maxTotalDuration1;
    settings.maxTotalDuration2 = maxTotalDuration2 == 0 ? JetFlightSettings::DEFAULT_MAX_TOTAL_DURATION2 : maxTotalDuration2;
}

const JetFlightSettings& JetFlightProcess::Settings(MechApi& api)
{
    return api.RoundShared<JetFlightSettings>();
}

JetFlightProcess& JetFlightProcess::GetInstance(MechApi& api)
{
    Pool& pool = api.RoundShared<Pool>(POOL_SIZE);
    // From here no smart pointer holds the process; it must reach Release, which hands it back to
    // the pool remembered here.
    JetFlightProcess* process = pool.GetItem().release();
    process->_pool = &pool;
    return *process;
}

// Linear in the length plus a fixed part, both shortened by a higher speedCoef. With coefficients
// 100 and 200, length 3 and speedCoef 2, a leg takes (3 * 100 + 200) / 2 = 250; the cast drops any
// fraction.
int JetFlightProcess::LegDuration(const JetFlightSettings& settings, float length, float speedCoef)
{
    const float product = length * static_cast<float>(settings.durationCoef1);
    const float sum = product + static_cast<float>(settings.durationCoef2);
    const float duration = sum / speedCoef;
    return static_cast<int>(duration);
}

// The cell at row 2, column 5 has its centre at (2.5, 5.5).
GridPoint JetFlightProcess::CenterOf(const BoardCell& cell)
{
    return {static_cast<float>(cell.Pos().row) + 0.5f, static_cast<float>(cell.Pos().col) + 0.5f};
}

void JetFlightProcess::Start(JetMech& mech, IJetFinishController& finishController,
                             IParquetCarryProcess* parentParquetCarryProcess)
{
    _mech = &mech;
    _api = &mech.Api();
    _finishController = &finishController;
    _parentParquetCarryProcess = parentParquetCarryProcess;
    _timeout = 0;
    _startStamp = _api->LevelRoundPassedTime();
    const JetFlightSettings& settings = Settings(*_api);
    // Each jet draws its own limit. Once it has passed, Choose keeps the target the jet has and no
    // longer lets it wait.
    _maxTotalDuration = _api->Random().GetInt(settings.maxTotalDuration1, settings.maxTotalDuration2);
    _mech->listeners.Notify(&IJetMechListener::OnJetProcessStart, *this);
    // Start does not set _startCell, so it must be in place before the call.
    const GridPoint from = CenterOf(*_startCell);
    StartFlight(from, InitialTargetPoint(), &JetFlightProcess::OnArrival, true, 1.0f);
}

void JetFlightProcess::Release()
{
    // Leg ends still scheduled hold the old run number and so do nothing, even once the pool has
    // lent this object out again.
    ++_run;
    _destCell = nullptr;
    _api = nullptr;
    _mech = nullptr;
    _startCell = nullptr;
    _finishController = nullptr;
    _parentParquetCarryProcess = nullptr;
    IncludeEpicenter = false;
    // The pool is read and cleared before the hand-over, because no member may be touched once the
    // pool owns the object.
    Pool* pool = _pool;
    _pool = nullptr;
    if (pool)
        pool->ReleaseItem(std::unique_ptr<JetFlightProcess>(this));
}

GridPoint JetFlightProcess::InitialTargetPoint()
{
    Match3Core::M3Randomizer& random = _api->Random();
    const float radius = random.GetFloat(2.0f, 3.0f);
    const float angle = random.GetFloat(0.0f, 2.0f * M3Math::PI);
    float colOffset = radius * M3Math::Cos(angle);
    float rowOffset = radius * M3Math::Sin(angle);
    const GridRect area = CurrentPageArea(*_api);
    const GridPoint start = CenterOf(*_startCell);
    // Turned back where the page ends.
    const float leftCol = static_cast<float>(area.LeftCol());
    const float rightCol = static_cast<float>(area.RightCol());
    const float topRow = static_cast<float>(area.TopRow());
    const float bottomRow = static_cast<float>(area.BottomRow());
    // Columns and rows are mirrored separately. With the left edge at 0 and the start centre at
    // column 1.5, an offset of -2.5 would end at -1.0, so it becomes +2.5 and the leg ends at
    // column 4.0.
    if ((colOffset < 0.0f && start.col + colOffset < leftCol) || (colOffset > 0.0f && start.col + colOffset > rightCol))
        colOffset = -colOffset;
    if ((rowOffset < 0.0f && start.row + rowOffset < topRow) || (rowOffset > 0.0f && start.row + rowOffset > bottomRow))
        rowOffset = -rowOffset;
    return {start.row + rowOffset, start.col + colOffset};
}

GridPoint JetFlightProcess::RandomWaitingPoint()
{
    const GridRect area = CurrentPageArea(*_api);
    // Waiting points keep off a one-cell rim: on a page of nine rows from row 0 they lie between 1
    // and 8, with the middle at 4.5.
    const float firstRow = static_cast<float>(area.TopRow() + 1);
    const float firstCol = static_cast<float>(area.LeftCol() + 1);
    const float rowCount = static_cast<float>(area.rowCount - 2);
    const float colCount = static_cast<float>(area.colCount - 2);
    const float centerRow = firstRow + rowCount / 2.0f;
    const float centerCol = firstCol + colCount / 2.0f;
    float rowMin = firstRow;
    float rowMax = firstRow + rowCount;
    float colMin = firstCol;
    float colMax = firstCol + colCount;
    Match3Core::M3Randomizer& random = _api->Random();
    // Towards the half of the page the last leg started from.
    if (random.GetBool(0.5f)) {
        if (_flightFromPoint.col < centerCol)
            colMax = centerCol;
        else
            colMin = centerCol;
    } else {
        if (_flightFromPoint.row < centerRow)
            rowMax = centerRow;
        else
            rowMin = centerRow;
    }
    const float row = random.GetFloat(rowMin, rowMax);
    const float col = random.GetFloat(colMin, colMax);
    return {row, col};
}

// The points come by value because callers pass _flightToPoint as fromPoint: by reference, the
// assignments below would overwrite it and make the leg's length zero.
void JetFlightProcess::StartFlight(GridPoint fromPoint, GridPoint toPoint, void (JetFlightProcess::*onDone)(),
                                   bool isTemporary, float speedCoef)
{
    _flightFromPoint = fromPoint;
    _flightToPoint = toPoint;
    _flightDuration = LegDuration(Settings(*_api), (toPoint - fromPoint).EuclideanMagnitude(), speedCoef);
    _mech->listeners.Notify(&IJetMechListener::OnJetProcessFlightStart, *this, toPoint, _flightDuration, isTemporary);
    const unsigned run = _run;
    _api->ScheduleAction(_flightDuration, [this, run, onDone] {
        if (run == _run)
            (this->*onDone)();
    });
}

// An aim must be lifted with the same centre and finish controller it was placed with, or the
// shared counts drift and other jets misjudge which cells are free. The call refills
// _affectedCells.
void JetFlightProcess::ChangeAim(BoardCell& center, int delta)
{
    _finishController->EnumerateAffectedCells(center, _affectedCells);
    for (BoardCell* cell : _affectedCells)
        if (cell && cell->jetCell)
            cell->jetCell->aimMarkCount += delta;
}

void JetFlightProcess::OnArrival()
{
    // The jet's own aim comes off before the choice. Otherwise, on a cell that wants one hit and
    // has only this jet coming, 1 < 1 fails and its own target would look taken.
    if (_destCell)
        ChangeAim(*_destCell, -1);
    BoardCell* chosen = Choose();
    // Tested before the chosen cell, since a wait comes back from Choose as null and would
    // otherwise land the jet. Clearing _destCell keeps the aim lifted above from being lifted
    // again after the wait.
    if (_timeout >= 1) {
        _destCell = nullptr;
        StartWaitingLeg();
        return;
    }
    // Null without a timeout means that the page has no enabled cell.
    if (!chosen || (_destCell && chosen == _destCell)) {
        Land();
        return;
    }
    _destCell = chosen;
    ChangeAim(*_destCell, 1);
    StartFlight(_flightToPoint, CenterOf(*_destCell), &JetFlightProcess::OnArrival, false, TARGET_SPEED_COEF);
}

void JetFlightProcess::StartWaitingLeg()
{
    StartFlight(_flightToPoint, RandomWaitingPoint(), &JetFlightProcess::OnWaitingLegDone, true, WAITING_SPEED_COEF);
    // Must follow StartFlight, which sets _flightDuration. A wait of 1000 with a leg of 400 leaves
    // 600 and so another waiting leg; a leg of 1000 or more leaves 0, and its end chooses again.
    _timeout = _timeout > _flightDuration ? _timeout - _flightDuration : 0;
}

void JetFlightProcess::OnWaitingLegDone()
{
    if (_timeout < 1)
        OnArrival();
    else
        StartWaitingLeg();
}

// Picks in this order: the present target if time is up or it is still marked; null with _timeout
// set if a wait pays; the best ranked free cell; the present target after all; a free cell with a
// fixed tile; any enabled cell.
BoardCell* JetFlightProcess::Choose()
{
    _timeout = 0;
    // Only the cells the last choice marked hold marks: they alone are reset,
    // ranked and searched for a free one (the walks' order decides nothing
    // there; a pick by index walks the page's cells in their order).
    _mech->ResetChoiceMarks();
    JetHitCellMarker& goalMarker = _mech->HitCellMarkerForGoalAdvantage();
    JetHitCellMarker& hindranceMarker = _mech->HitCellMarkerForHindranceRemoval();
    // The markers belong to the mech, so they are set to this jet before anyone marks through
    // them.
    goalMarker.Reset(_startCell, this);
    hindranceMarker.Reset(_startCell, this);

    if (GoalMech* goals = _api->FindMech<GoalMech>())
        goals->MarkJetHitCellsForRoundGoals(goalMarker);
    _api->MarkJetHitCellsForHindranceRemoval(hindranceMarker);
    if constexpr (CROSS_CHECK_MARKED_CELLS)
        CheckUnlistedCellsUnmarked();

    for (BoardCell* cell : _mech->MarkedCells()) {
        if (!cell->jetCell->HasMarks())
            continue;
        // 32-bit arithmetic that wraps rather than overflows.
        std::uint32_t rank = 0;
        // The rank covers the whole landing area, so all marking must be done by now. If the area
        // holds a cell with two goal advantage marks and one with a single goal search mark, the
        // rank is 2 * GOAL_ADVANTAGE_WEIGHT + GOAL_SEARCH_WEIGHT.
        _finishController->EnumerateAffectedCells(*cell, _affectedCells);
        for (BoardCell* affected : _affectedCells) {
            if (!affected || !affected->jetCell)
                continue;
            const JetCell& marks = *affected->jetCell;
            rank += static_cast<std::uint32_t>(marks.goalAdvantageMarkCount) * GOAL_ADVANTAGE_WEIGHT
                + static_cast<std::uint32_t>(marks.goalSearchMarkCount) * GOAL_SEARCH_WEIGHT
                + static_cast<std::uint32_t>(marks.hindranceRemovalMarkCount) * HINDRANCE_REMOVAL_WEIGHT
                + static_cast<std::uint32_t>(marks.hindranceRemovalSearchMarkCount) * HINDRANCE_REMOVAL_SEARCH_WEIGHT;
        }
        cell->jetCell->rank = static_cast<std::int32_t>(rank);
    }

    const bool timeIsUp = _api->LevelRoundPassedTime() >= _startStamp + _maxTotalDuration;
    if (_destCell && (timeIsUp || (_destCell->jetCell && _destCell->jetCell->HasMarks())))
        return _destCell;
    if (!timeIsUp && FindReasonToWait())
        return nullptr;
    if (BoardCell* best = ChooseBestRankedFreeCell())
        return best;
    // The target has lost its marks, but with no ranked cell free the jet still lands on it.
    if (_destCell)
        return _destCell;
    if (BoardCell* withTile = ChooseRandomFreeCellWithFixedTile())
        return withTile;
    return ChooseRandomEnabledCell();
}

bool JetFlightProcess::FindReasonToWait()
{
    bool goalAdvantage = false;
    bool goalSearch = false;
    bool hindranceRemoval = false;
    bool hindranceRemovalSearch = false;
    for (BoardCell* cell : _mech->MarkedCells()) {
        const JetCell* jetCell = cell->jetCell;
        // A cell that wants two hits and has two jets coming is no reason to stop waiting.
        if (!jetCell->IsFree())
            continue;
        goalAdvantage = goalAdvantage || jetCell->goalAdvantageMarkCount > 0;
        goalSearch = goalSearch || jetCell->goalSearchMarkCount > 0;
        hindranceRemoval = hindranceRemoval || jetCell->hindranceRemovalMarkCount > 0;
        hindranceRemovalSearch = hindranceRemovalSearch || jetCell->hindranceRemovalSearchMarkCount > 0;
    }
    JetHitCellMarker& goalMarker = _mech->HitCellMarkerForGoalAdvantage();
    JetHitCellMarker& hindranceMarker = _mech->HitCellMarkerForHindranceRemoval();
    // The most valuable purpose decides: free cells for it now, or a wait for them.
    const struct {
        bool freeCellExists;
        int timeout;
    } purposes[] = {
        {goalAdvantage, goalMarker.GetTimeout()},
        {goalSearch, goalMarker.GetSearchMarker()->GetTimeout()},
        {hindranceRemoval, hindranceMarker.GetTimeout()},
        {hindranceRemovalSearch, hindranceMarker.GetSearchMarker()->GetTimeout()},
    };
    // If only hindrance removal has a free cell but the goal search timeout is 300, the second
    // entry sets _timeout to 300 and the jet waits, although it could strike a hindrance now.
    for (const auto& purpose : purposes) {
        if (purpose.freeCellExists)
            return false;
        if (purpose.timeout >= 1) {
            _timeout = purpose.timeout;
            return true;
        }
    }
    return false;
}

BoardCell* JetFlightProcess::ChooseBestRankedFreeCell()
{
    int bestRank = 0;
    int count = 0;
    BoardCell* best = nullptr;
    for (BoardCell* cell : _mech->MarkedCells()) {
        const JetCell* jetCell = cell->jetCell;
        if (!jetCell->IsFree() || jetCell->rank < bestRank)
            continue;
        // Ranks 5, 8, 8 take the count to 1, back to 1, then to 2.
        if (jetCell->rank > bestRank) {
            bestRank = jetCell->rank;
            count = 1;
            best = cell;
        } else {
            ++count;
        }
    }
    // Free cells of rank 0 raise the count but never set best, so they end here.
    if (bestRank == 0)
        return nullptr;
    // Drawn even for a single candidate; moving it below the return would shift every later random
    // result.
    const int n = _api->Random().GetInt(count);
    if (count == 1)
        return best;
    // n was drawn over the marked cells but indexes the page's, so each cell counted above must be
    // an enabled cell of the active page, or the walk may run out and throw.
    return NthCell(_api->ActivePageEnabledBoardCells(), n, [bestRank](const BoardCell& cell) {
        return cell.jetCell && cell.jetCell->IsFree() && cell.jetCell->rank == bestRank;
    });
}

BoardCell* JetFlightProcess::ChooseRandomFreeCellWithFixedTile()
{
    const auto test = [](const BoardCell& cell) { return cell.jetCell && cell.jetCell->IsFree() && cell.fixedTile; };
    int count = 0;
    BoardCell* found = nullptr;
    // The marked cells are enough: an unlisted cell has a hitCount of 0 and cannot be free.
    for (BoardCell* cell : _mech->MarkedCells())
        if (test(*cell)) {
            ++count;
            found = cell;
        }
    if (count == 0)
        return nullptr;
    const int n = _api->Random().GetInt(count);
    return count == 1 ? found : NthCell(_api->ActivePageEnabledBoardCells(), n, test);
}

BoardCell* JetFlightProcess::ChooseRandomEnabledCell()
{
    const MechApi::CellSet& cells = _api->ActivePageEnabledBoardCells();
    const int count = static_cast<int>(cells.Count());
    // An empty page leaves before the draw, which needs at least one cell to pick from.
    if (count == 0)
        return nullptr;
    return NthCell(cells, _api->Random().GetInt(count), [](const BoardCell&) { return true; });
}

// Checks the list against the flags in both directions, after the marking and before the ranking
// that relies on it.
void JetFlightProcess::CheckUnlistedCellsUnmarked() const
{
    for (const BoardCell* cell : _api->ActivePageEnabledBoardCells()) {
        const JetCell* jetCell = cell->jetCell;
        // With a hitCount of 0, IsFree holds only if aimMarkCount is below zero, so this also
        // catches aims lifted more often than placed.
        if (jetCell && !jetCell->listed
            && (jetCell->HasMarks() || jetCell->hitCount != 0 || jetCell->rank != 0 || jetCell->IsFree()))
            throw Match3Core::M3Exception("JetFlightProcess", "a cell with jet marks is not among the marked cells: "
                                                                  + cell->ToString());
    }
    for (const BoardCell* cell : _mech->MarkedCells())
        if (!cell->jetCell || !cell->jetCell->listed)
            throw Match3Core::M3Exception("JetFlightProcess", "a marked cell is not flagged as listed: "
                                                                  + cell->ToString());
}

// OnArrival has already lifted the jet's aim, so a landing leaves nothing behind in the shared
// counts.
void JetFlightProcess::Land()
{
    _mech->OnFlightLanded(*this);
}

} // namespace Norvellan::Match3
