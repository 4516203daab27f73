/*
 * Runs the tutorial as a small state machine driven by the board's stability. Load turns level
 * positions into board cells, and TryStart enters step 0 once the start is allowed and all mechs
 * are stable. When the board destabilises, the mech takes an input lock; when it settles, the lock
 * is released and the next step becomes current. The blocking hooks consult the current step only
 * while IsRestricting holds. Running out of steps or aborting sets isDone, which keeps TryStart
 * from starting again.
 */
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMechListener.h"
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/TutorialLevelMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

namespace Norvellan::Match3 {

namespace {

// Positions for which the board has no cell are dropped, so a set may end up smaller than its
// level data, or empty.
void AddBoardCells(const MechApi& api, const Match3Core::M3OrderedSet<Match3Core::GridCell>& poses,
                   AllowedActionsSet::CellSet& cells)
{
    for (const Match3Core::GridCell& pos : poses)
        if (BoardCell* cell = api.GetBoardCell(pos))
            cells.Add(cell);
}

} // namespace

// The steps hold pointers to board cells, so the board must already have its cells when this runs.
// LoadState in turn needs the steps built here.
void TutorialMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _inputMech = api->FindMech<InputMech>();
    _currentAllowedActionsSet = nullptr;
    _currentIndex = -1;
    _forbidAll = false;
    _isActive = false;
    _allowedActionsSets.clear();
    // Without tutorial level data the step list stays empty, and TryStart then finishes the
    // tutorial at once.
    const auto* levelMech = level.GetMech<TutorialLevelMech>(true);
    if (!levelMech)
        return;
    _allowedActionsSets.reserve(levelMech->boostActionsSet.size());
    for (const TutorialLevelMech::ActionsSet& step : levelMech->boostActionsSet) {
        AllowedActionsSet& set = _allowedActionsSets.emplace_back();
        AddBoardCells(*api, step.swapPoses, set.swapCells);
        AddBoardCells(*api, step.triggerTilePoses, set.triggerTileCells);
        AddBoardCells(*api, step.boostActionPoses, set.boostActionCells);
        AddBoardCells(*api, step.unhiddenPoses, set.unhiddenCells);
        set.unhiddenEdges = step.unhiddenEdges;
    }
}

void TutorialMech::Dispose()
{
    _forbidAll = false;
    _isActive = false;
    // This points into the vector cleared on the next line, so it is reset along with it.
    _currentAllowedActionsSet = nullptr;
    _allowedActionsSets.clear();
    _inputMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> TutorialMech::CreateState()
{
    return std::make_unique<TutorialMechState>();
}

void TutorialMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& tutorialState = Match3Core::TypedState<TutorialMechState>(*this, state);
    tutorialState.currentIndex = _currentIndex;
    tutorialState.forbidAll = _forbidAll;
    tutorialState.isActive = _isActive;
    tutorialState.isStarted = _isStarted;
    tutorialState.isDone = isDone;
    tutorialState.startAllowed = _startAllowed;
}

// The step pointer is rebuilt from the index against the steps of the loaded level. An index of
// -1, or one past the last step as left by a finished tutorial, gives no current step.
void TutorialMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& tutorialState = Match3Core::TypedState<TutorialMechState>(*this, state);
    _currentIndex = tutorialState.currentIndex;
    _forbidAll = tutorialState.forbidAll;
    _isActive = tutorialState.isActive;
    _isStarted = tutorialState.isStarted;
    isDone = tutorialState.isDone;
    _startAllowed = tutorialState.startAllowed;
    const bool indexIsStep = _currentIndex >= 0 && _currentIndex < static_cast<int>(_allowedActionsSets.size());
    _currentAllowedActionsSet = indexIsStep ? &_allowedActionsSets[static_cast<std::size_t>(_currentIndex)] : nullptr;
}

void TutorialMech::AllowStart()
{
    _startAllowed = true;
    TryStart();
}

// Called from Start, AllowStart and each stabilisation until it succeeds, so the conditions may
// come true in any order. _isStarted is set before anything is notified, so the start happens
// once.
void TutorialMech::TryStart()
{
    if (!TUTORIAL_ENABLED || !_startAllowed || _isStarted || isDone || !api->AreAllMechIsStable())
        return;
    _isStarted = true;
    _isActive = !_allowedActionsSets.empty();
    if (_isActive) {
        // From the initial index of -1 this enters step 0. The step event is suppressed because
        // OnTutorialStarted announces it instead.
        HandleCellInputBlockStep(_currentIndex + 1, true);
        if (_isActive) {
            listeners.Notify(&ITutorialMechListener::OnTutorialStarted);
            return;
        }
    }
    // The step handler has already let the cycle run again when it ended
    // the tutorial.
    if (!isDone) {
        isDone = true;
        RaiseRestart();
    }
}

// Makes stepIndex current, or ends the tutorial when it is out of range. With two steps, 0 and 1
// select a step, while 2 clears the pointer and sets isDone.
void TutorialMech::HandleCellInputBlockStep(int stepIndex, bool suppressEvents)
{
    if (!_isActive)
        return;
    _currentIndex = stepIndex;
    if (stepIndex < 0 || stepIndex >= static_cast<int>(_allowedActionsSets.size())) {
        _currentAllowedActionsSet = nullptr;
        _isActive = false;
        isDone = true;
    } else {
        _currentAllowedActionsSet = &_allowedActionsSets[static_cast<std::size_t>(stepIndex)];
    }
    // Sent after the state is updated, so on the last change listeners find no current step and an
    // inactive tutorial.
    if (!suppressEvents && !listeners.Empty())
        listeners.Notify(&ITutorialMechListener::OnCurrentAllowedActionsSetChanged);
    if (isDone)
        RaiseRestart();
}

// The order matters: IsStable is constantly true, so the pair has to finish on the stable event.
void TutorialMech::RaiseRestart()
{
    _hasBecomeUnstable.Raise();
    _hasBecomeStable.Raise();
}

void TutorialMech::GoToNextCellInputBlockStep(bool suppressEvents)
{
    if (_isActive)
        HandleCellInputBlockStep(_currentIndex + 1, suppressEvents);
}

// True for a step whose swap, booster action and trigger sets are all empty; the unhidden cells
// and edges play no part.
bool TutorialMech::IsCurrentAllowedActionsSetOnlyHider() const
{
    return _currentAllowedActionsSet && _currentAllowedActionsSet->swapCells.IsEmpty()
           && _currentAllowedActionsSet->boostActionCells.IsEmpty()
           && _currentAllowedActionsSet->triggerTileCells.IsEmpty();
}

bool TutorialMech::TryGoToNextHiderOnlyStep()
{
    if (!IsRestricting() || !IsCurrentAllowedActionsSetOnlyHider())
        return false;
    GoToNextCellInputBlockStep(false);
    return true;
}

// The _forbidAll check keeps this to one lock per move, however often the board destabilises
// before settling. From here until release IsRestricting is false, so the hooks stop blocking and
// the lock alone holds input back.
void TutorialMech::HandleAllMechDestabilized()
{
    if (!_isActive || _forbidAll || !_currentAllowedActionsSet)
        return;
    if (_inputMech)
        _inputMech->AddLockCount();
    _forbidAll = true;
    listeners.Notify(&ITutorialMechListener::OnAllForbidden);
}

void TutorialMech::ReleaseInputLock()
{
    if (_inputMech)
        _inputMech->RemoveLockCount();
    _forbidAll = false;
}

void TutorialMech::ReactOnSystemStabilization()
{
    if (!TUTORIAL_ENABLED)
        return;
    if (!_isStarted)
        TryStart();
    // A start made just above leaves _forbidAll false, so step 0 is not passed over in the same
    // call.
    if (_isActive && _forbidAll) {
        // Released before the step changes, so listeners told of the new step already see its
        // restrictions in force.
        ReleaseInputLock();
        HandleCellInputBlockStep(_currentIndex + 1, false);
    }
}

void TutorialMech::AbortOnCurrentRound()
{
    // The lock is given back only if this mech took it; otherwise the lock count would drop
    // without a matching add.
    if (_forbidAll)
        ReleaseInputLock();
    _currentAllowedActionsSet = nullptr;
    _currentIndex = -1;
    _isActive = false;
    isDone = true;
    // Raised last, once the state is cleared, so handlers meet no restriction.
    RaiseRestart();
}

// True means blocked here, whereas in TestAllowTriggerBoostActionAtCell true means allowed.
// IsRestricting also guarantees that the step pointer is not null.
bool TutorialMech::TestBlocksBoostTrigger(BoardCell& cell)
{
    return IsRestricting() && !_currentAllowedActionsSet->triggerTileCells.Contains(&cell);
}

bool TutorialMech::TestAllowTriggerBoostActionAtCell(const Match3Core::GridCell& pos)
{
    if (!IsRestricting())
        return true;
    BoardCell* cell = api->GetBoardCell(pos);
    // While a step restricts input, a position with no board cell is refused.
    return cell && _currentAllowedActionsSet->boostActionCells.Contains(cell);
}

// Both cells must be in the swap set, in either order: with A and B listed, A to B passes and A to
// C is blocked.
bool TutorialMech::BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2)
{
    return IsRestricting()
           && !(_currentAllowedActionsSet->swapCells.Contains(&cell1)
                && _currentAllowedActionsSet->swapCells.Contains(&cell2));
}

bool TutorialMech::BlocksCellForNearbyPosActionStably(BoardCell& targetCell)
{
    return IsRestricting() && !_currentAllowedActionsSet->swapCells.Contains(&targetCell);
}

} // namespace Norvellan::Match3
