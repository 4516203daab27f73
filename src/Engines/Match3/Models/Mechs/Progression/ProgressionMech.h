#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/MechStartOrder.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class ICellTileSlotOccupyMech;
class IGravityRouteAffectMech;
class IProgressionMechListener;
class InputMech;

// Divides the board into pages of 9 rows by 11 columns that the player plays
// one after another; only the current page is active, and the mech API
// derives its active-page cell sets from it. A round starts on the level's
// first page. Every level has this mech and a progression block; a
// single-page level simply has one page and never switches.
//
// When every goal provider lets the board leave the current page, a switch
// is tried: the part of the page no later page shows is cleared, and once at
// least MIN_TIME_BEFORE_PAGE_LEAVING ms have passed and the board is at rest
// the switch proper runs PAGE_SWITCHING_TIME ms under an input lock (the view
// moves the camera); then the next page becomes current. The waits are
// timeline tasks, so the board is not at rest while they run.
class ProgressionMech final : public Match3Core::BaseApiMech<MechApi>,
                              public IProgressionMech,
                              public IStabilizationReactMech {
public:
    static constexpr int START_ORDER = MechStartOrder::PROGRESSION;
    static constexpr int STABILIZATION_REACT_ORDER = 0;
    static constexpr int MIN_TIME_BEFORE_PAGE_LEAVING = 2000;
    static constexpr int PAGE_SWITCHING_TIME = 3000;

    // Takes the level's pages and starts on the first; a level without pages,
    // or whose first page lies apart from the board, is a fault.
    void Load(Match3Core::BaseLevel& level) override;
    int StartOrder() const override { return START_ORDER; }
    // Collects the slot-occupying and route-affecting mechs, then tries the
    // next page (goals may allow it at once).
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // Restores the page without raising CurrentPageChange.
    void LoadState(const Match3Core::BaseMechState& state) override;

    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    void ReactOnSystemStabilization() override { TrySwitchToNextPage(); }

    int CurrentPageIndex() const override { return _currentPageIndex; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    Match3Core::GridRect CurrentPageArea() const override;
    // The page after the current one; the current one on the last page.
    Match3Core::GridRect NextPageArea() const;
    // The current page clipped to the board.
    const Match3Core::GridRect& CurrentBoardArea() const { return _currentBoardArea; }
    const std::vector<Match3Core::GridRect>& Pages() const override { return _pages; }
    Engine::Event<>& CurrentPageChange() override { return _currentPageChange; }
    Match3Core::GridRect GetBoardArea() const;
    // A try or a switch is under way.
    bool SwitchingTryInProgress() const { return _inProcess; }

    // Starts a try unless the page is the last, one is under way already or
    // the goals hold the board on this page.
    void TrySwitchToNextPage();
    // Every goal group is complete or lets its provider leave the page.
    bool TestPageSwitchAllowed();
    // Jumps straight to the page, telling the view as a switch would.
    void TryDebugChangeCurrentPage(int pageIndex);

    static constexpr Match3Core::GridRect GetDefaultPageRect()
    {
        return {0, 0, ProgressionMechDescriptor::PAGE_ROW_COUNT, ProgressionMechDescriptor::PAGE_COL_COUNT};
    }

    Engine::Observers<IProgressionMechListener> listeners;

private:
    void UpdateCurrentBoardArea();
    // The leaving cells lose what occupies their tile slot and what steers
    // gravity there; cells a later page still shows keep theirs.
    void RemoveGravityBlockersFromLeavingPage();
    void StartSwitchProcess();
    void FinishSwitchProcess();
    // Nothing for an index outside the pages.
    void ChangeCurrentPage(int pageIndex);

    Engine::Event<> _currentPageChange;
    int _currentPageIndex = 0;
    std::vector<Match3Core::GridRect> _pages;
    Match3Core::GridRect _currentBoardArea;
    std::vector<ICellTileSlotOccupyMech*> _cellTileSlotOccupyMechs;
    std::vector<IGravityRouteAffectMech*> _gravityRouteAffectMechs;
    bool _inProcess = false;
    int _processStartTimeStamp = 0;
    GoalMech* _goalMech = nullptr;
    InputMech* _inputMech = nullptr;
};

} // namespace Norvellan::Match3
