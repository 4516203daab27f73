/*
 * Takes a round through the level's pages, one step forward at a time, as the goals allow. Start
 * and each stabilization call TrySwitchToNextPage, which clears the leaving page and passes to
 * StartSwitchProcess once the board is at rest; that schedules FinishSwitchProcess, which changes
 * the page and tries again. _inProcess is up from the try until the page changes or the try is
 * given up, so a stabilization during the waits starts no second try. _currentBoardArea is derived
 * from the current page and must be refreshed whenever another page becomes current.
 */
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMechListener.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/ProgressionLevelMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

void ProgressionMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _pages = level.GetMech<ProgressionLevelMech>(MechId::PROGRESSION).Pages;
    _currentPageIndex = 0;
    _inProcess = false;
    _processStartTimeStamp = 0;
    if (_pages.empty())
        throw Match3Core::M3Exception(*this, "The level has no progression pages!");
    UpdateCurrentBoardArea();
    // Both may be null: without goals nothing holds the board on a page, and without input there
    // is nothing to lock.
    _goalMech = api->FindMech<GoalMech>();
    _inputMech = api->FindMech<InputMech>();
}

void ProgressionMech::Start()
{
    // Gathered before the try, because the try clears the leaving page through these two lists.
    _gravityRouteAffectMechs = api->GetMechsOfType<IGravityRouteAffectMech>();
    _cellTileSlotOccupyMechs = api->GetMechsOfType<ICellTileSlotOccupyMech>();
    TrySwitchToNextPage();
}

void ProgressionMech::UpdateCurrentBoardArea()
{
    // A page {9, 0, 9, 11} on a board {0, 0, 14, 11} is cut to {9, 0, 5, 11}; a page that shares
    // no cell with the board has no area to play and fails.
    const auto clipped = CurrentPageArea().GetIntersection(GetBoardArea());
    if (!clipped)
        throw Match3Core::M3Exception(*this, "Progression page " + CurrentPageArea().ToString()
                                                 + " lies apart from the board " + GetBoardArea().ToString() + "!");
    _currentBoardArea = *clipped;
}

void ProgressionMech::Dispose()
{
    _currentPageIndex = 0;
    _pages.clear();
    _cellTileSlotOccupyMechs.clear();
    _gravityRouteAffectMechs.clear();
    _inProcess = false;
    _goalMech = nullptr;
    _inputMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> ProgressionMech::CreateState()
{
    return std::make_unique<ProgressionMechState>();
}

void ProgressionMech::SaveState(Match3Core::BaseMechState& state)
{
    // Only the index is stored; a try under way is not part of the saved state.
    Match3Core::TypedState<ProgressionMechState>(*this, state).currentPageIndex = _currentPageIndex;
}

void ProgressionMech::LoadState(const Match3Core::BaseMechState& state)
{
    const int pageIndex = Match3Core::TypedState<ProgressionMechState>(*this, state).currentPageIndex;
    // Checked before it is stored, so a bad index leaves the current page as it was. With 3 pages,
    // 0 to 2 pass.
    if (pageIndex < 0 || pageIndex >= PageCount())
        throw Match3Core::M3Exception(*this, "saved page index out of range!");
    _currentPageIndex = pageIndex;
    UpdateCurrentBoardArea();
}

Match3Core::GridRect ProgressionMech::CurrentPageArea() const
{
    if (_currentPageIndex < 0 || _currentPageIndex >= PageCount())
        throw Match3Core::M3Exception(*this, "no current progression page!");
    return _pages[static_cast<std::size_t>(_currentPageIndex)];
}

Match3Core::GridRect ProgressionMech::NextPageArea() const
{
    if (_currentPageIndex + 1 < PageCount())
        return _pages[static_cast<std::size_t>(_currentPageIndex + 1)];
    return CurrentPageArea();
}

Match3Core::GridRect ProgressionMech::GetBoardArea() const
{
    return api->BoardArea();
}

bool ProgressionMech::TestPageSwitchAllowed()
{
    if (!_goalMech)
        return true;
    const Match3Core::GridRect currentPageArea = CurrentPageArea();
    const Match3Core::GridRect nextPageArea = NextPageArea();
    for (const RoundGoalGroupInfo& group : _goalMech->RoundGoalGroupInfos()) {
        // A group with no goals counts as complete, since all_of is true for an empty range.
        const bool complete =
            std::all_of(group.Goals.begin(), group.Goals.end(), [](const Goal* goal) { return goal->IsComplete(); });
        // An unfinished group without a provider does not hold the page either, as there is no one
        // to ask.
        if (complete || !group.ProvideMech)
            continue;
        if (!group.ProvideMech->AllowsProgressionPageSwitchByOwnRoundGoals(group.Goals, currentPageArea, nextPageArea))
            return false;
    }
    return true;
}

void ProgressionMech::TrySwitchToNextPage()
{
    // With a single page 0 >= 0 holds, so such a level stops here. The goals are asked last, only
    // when a switch is possible at all.
    if (_currentPageIndex >= PageCount() - 1 || _inProcess || !TestPageSwitchAllowed())
        return;
    _inProcess = true;
    listeners.Notify(&IProgressionMechListener::OnPageSwitchingTryStart);
    _processStartTimeStamp = api->LevelRoundPassedTime();
    RemoveGravityBlockersFromLeavingPage();
    // An empty task keeps the board from counting as stable until the page
    // has been shown long enough.
    const int delay = std::max(0, _processStartTimeStamp - api->LevelRoundPassedTime() + MIN_TIME_BEFORE_PAGE_LEAVING);
    // The stamp was taken before the clearing, so round time spent on it counts: 0 ms leaves a
    // delay of 2000, 300 ms leaves 1700, and 2000 ms or more leaves 0 and needs no task.
    if (delay >= 1)
        api->ScheduleAction(delay, [] {});
    // A pending delay task keeps the board from being at rest, so the switch then takes the
    // deferred branch. The deferred action holds a plain this, so the mech must still exist when
    // it runs.
    if (api->AreAllMechIsStable())
        StartSwitchProcess();
    else
        api->SheduleUntilStabilisedAction([this] { StartSwitchProcess(); });
}

void ProgressionMech::RemoveGravityBlockersFromLeavingPage()
{
    std::vector<MechApi::CellSet> laterPages;
    // Pages may overlap. If the current page starts at row 0 and the only later one at row 5, they
    // share rows 5 to 8, and only rows 0 to 4 are cleared.
    for (int index = _currentPageIndex + 1; index < PageCount(); ++index)
        laterPages.push_back(api->GetCellsOfPage(index));
    std::vector<BoardCell*> leavingCells;
    for (BoardCell* cell : api->ActivePageEnabledBoardCells()) {
        const bool shownLater = std::any_of(laterPages.begin(), laterPages.end(),
                                            [cell](const MechApi::CellSet& page) { return page.Contains(cell); });
        if (!shownLater)
            leavingCells.push_back(cell);
    }
    // Clearing starts only after all leaving cells are known, so it cannot disturb the walk over
    // the active cells.
    for (BoardCell* cell : leavingCells) {
        for (std::size_t i = 0; i < _cellTileSlotOccupyMechs.size(); ++i)
            _cellTileSlotOccupyMechs[i]->UnoccupyCellTileSlot(*cell);
        for (std::size_t i = 0; i < _gravityRouteAffectMechs.size(); ++i)
            _gravityRouteAffectMechs[i]->RemoveGravityRouteAffectionAtCell(*cell);
    }
}

void ProgressionMech::StartSwitchProcess()
{
    // Asked again because the goals may have changed during the waits. On refusal the flag drops
    // before listeners hear of it, so the mech already counts as idle and a later stabilization
    // can try anew.
    if (!TestPageSwitchAllowed()) {
        _inProcess = false;
        listeners.Notify(&IProgressionMechListener::OnPageSwitchingTryFinish);
        return;
    }
    // This lock is released at the end of FinishSwitchProcess; the two calls must stay paired.
    if (_inputMech)
        _inputMech->AddLockCount();
    api->ScheduleAction(PAGE_SWITCHING_TIME, [this] { FinishSwitchProcess(); });
    listeners.Notify(&IProgressionMechListener::OnPageSwitchingStart);
}

void ProgressionMech::FinishSwitchProcess()
{
    ChangeCurrentPage(_currentPageIndex + 1);
    listeners.Notify(&IProgressionMechListener::OnPageSwitchingFinish);
    // ChangeCurrentPage has lowered _inProcess, so a new try can start. It runs before the unlock:
    // if it goes straight into another switch, the lock count goes 1, 2, 1 and input does not open
    // in between.
    TrySwitchToNextPage();
    if (_inputMech)
        _inputMech->RemoveLockCount();
}

void ProgressionMech::ChangeCurrentPage(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= PageCount())
        return;
    // Listeners hear the end of the try while the old page is still current. CurrentPageChange
    // comes after the index and the board area are both updated, so its handlers read the new
    // page.
    _inProcess = false;
    listeners.Notify(&IProgressionMechListener::OnPageSwitchingTryFinish);
    _currentPageIndex = pageIndex;
    UpdateCurrentBoardArea();
    _currentPageChange.Raise();
}

void ProgressionMech::TryDebugChangeCurrentPage(int pageIndex)
{
    // Skips the goal test, the waits and the input lock. An index outside the pages changes
    // nothing here, though the view still gets both calls.
    listeners.Notify(&IProgressionMechListener::OnPageSwitchingStart);
    ChangeCurrentPage(pageIndex);
    listeners.Notify(&IProgressionMechListener::OnPageSwitchingFinish);
}

} // namespace Norvellan::Match3
