/*
 * Links the round's tutorial mech to the tutorial controller in both directions, looking up each
 * singleton at the moment of use, so that a missing one just drops the notice. Loading publishes
 * this view as the current instance, subscribes it to the mech and enters it in the juggler;
 * clearing undoes all three. The position getters share one checked accessor and return copies.
 * The skip and the next-step tap reach the round as input actions, and neither is triggered while
 * a replay plays back.
 */
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipTutorialAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/TutorialNextStepAction.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Tutorial/TutorialController.h"
#include "Input/Input.h"

namespace Norvellan::Game {

TutorialMechView::~TutorialMechView()
{
    // Another view may have loaded and published itself before this one dies; without the
    // comparison its pointer would be wiped.
    if (_currentActiveInstance == this)
        _currentActiveInstance = nullptr;
}

void TutorialMechView::PerformLoad()
{
    _currentActiveInstance = this;
    _subscription = _mech->listeners.Subscribe(*this);
    if (M3Juggler* juggler = M3Juggler::Instance()) {
        juggler->Add(this);
        _inJuggler = true;
    }
}

void TutorialMechView::PerformClear()
{
    if (_currentActiveInstance == this)
        _currentActiveInstance = nullptr;
    // The mech's notices stop here, before the controller is told of the clear.
    _subscription.Reset();
    if (TutorialController* controller = TutorialController::Instance())
        controller->OnM3RoundCleared();
    // Loading may have found no juggler, so only a view that was really added is removed.
    if (_inJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance())
            juggler->Remove(this);
    _inJuggler = false;
}

const Match3::AllowedActionsSet& TutorialMechView::CurrentSet() const
{
    if (!_mech)
        throw Match3Core::M3Exception(*this, "_mech is null!");
    const Match3::AllowedActionsSet* set = _mech->CurrentAllowedActionsSet();
    if (!set)
        throw Match3Core::M3Exception(*this, "_mech.CurrentAllowedActionsSet is null!");
    return *set;
}

TutorialMechView::CellSet TutorialMechView::PosesOf(const Match3::AllowedActionsSet::CellSet& cells)
{
    // Positions are gathered into a set, so two cells with the same position give one entry. Every
    // cell pointer in the step's list must be non-null.
    CellSet poses;
    for (const Match3::BoardCell* cell : cells)
        poses.insert(cell->Pos());
    return poses;
}

TutorialMechView::CellSet TutorialMechView::UnhiddenPoses() const
{
    return PosesOf(CurrentSet().unhiddenCells);
}

TutorialMechView::EdgeSet TutorialMechView::UnhiddenEdges() const
{
    const Match3::AllowedActionsSet& set = CurrentSet();
    return EdgeSet(set.unhiddenEdges.begin(), set.unhiddenEdges.end());
}

TutorialMechView::CellSet TutorialMechView::SwapPoses() const
{
    return PosesOf(CurrentSet().swapCells);
}

TutorialMechView::CellSet TutorialMechView::TriggerTilePoses() const
{
    return PosesOf(CurrentSet().triggerTileCells);
}

TutorialMechView::CellSet TutorialMechView::BoostActionPoses() const
{
    return PosesOf(CurrentSet().boostActionCells);
}

void TutorialMechView::AllowStart()
{
    if (_mech && _mech->IsStarted())
        _mech->AllowStart();
}

void TutorialMechView::AbortOnCurrentRound()
{
    // Through the round's input, so the replay holds the skip and plays the
    // rest of the round as it was played here; played back, it holds it already.
    Match3Scene* scene = Match3Scene::Instance();
    if (_mech) {
        const bool playback = scene && scene->LevelRound().IsReplayPlaybackMode();
        // True only when the mech is unfinished, the round is played live and the round accepted
        // the skip action.
        const bool skipped = !_mech->isDone && scene && !playback
                             && scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::SkipTutorialAction>());
        // Four cases: live with the skip accepted, the action does the work and nothing is called
        // here; live with it refused, or with no scene, the mech is aborted directly; played back
        // and unfinished, it is left to the replay's own skip; already done, the direct call is
        // made in either mode.
        if (!skipped && !(playback && !_mech->isDone))
            _mech->AbortOnCurrentRound();
    }
    if (scene)
        scene->AddTryWinLevelForDebugSkipHandler();
}

void TutorialMechView::OnTutorialStarted()
{
    if (TutorialController* controller = TutorialController::Instance())
        controller->OnM3MechReady();
}

void TutorialMechView::OnCurrentAllowedActionsSetChanged()
{
    // The round starts its board steps on its own; without a tutorial of the
    // game's playing (a level with no library step) there is nothing to end.
    TutorialController* controller = TutorialController::Instance();
    if (controller && controller->IsTutorialPlaying())
        controller->EndM3EngineStepHandler();
}

void TutorialMechView::OnAllForbidden()
{
    if (TutorialController* controller = TutorialController::Instance())
        controller->HideTutorialUntilNewStep();
}

void TutorialMechView::UpdateM3()
{
    const M3PointerInput* pointer = M3PointerInput::Instance();
    if (!pointer || !pointer->input || !pointer->input->GetPointerDown())
        return;
    Match3Scene* scene = Match3Scene::Instance();
    // The tap counts only while the round takes interactions and the current step does nothing but
    // hide cells; on other steps it does not advance the tutorial from here.
    if (!scene || !scene->M3RoundInteractionsAllowed() || !_mech || !_mech->IsCurrentAllowedActionsSetOnlyHider())
        return;
    // Played back, the replay holds the tap already.
    if (scene->LevelRound().IsReplayPlaybackMode())
        return;
    scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::TutorialNextStepAction>());
}

} // namespace Norvellan::Game
