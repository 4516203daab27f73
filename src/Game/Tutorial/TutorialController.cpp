#include "Game/Tutorial/TutorialController.h"

#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"

#include <stdexcept>

namespace Norvellan::Game {

bool TutorialController::TryShowLevelStartStep(int)
{
    const TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
    const Match3::TutorialMech* mech = view ? view->Mech() : nullptr;
    if (!mech || mech->isDone || mech->AllowedActionsSets().empty())
        return false;
    StartStep({true});
    ShowStep();
    return true;
}

void TutorialController::OnM3MechReady()
{
    if (_currentStep && _currentStep->isM3Type)
        ShowStep();
}

void TutorialController::EndM3EngineStepHandler()
{
    if (!_currentStep || !_currentStep->isM3Type)
        throw std::logic_error("unexpected call!");
    _boardHider.Hide();
    const TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
    if (view && view->IsReadyForStep())
        ShowStep();
    else
        EndTutorial();
}

void TutorialController::HideTutorialUntilNewStep()
{
    _boardHider.Hide();
}

void TutorialController::OnM3RoundCleared()
{
    _boardHider.Hide();
    if (_currentStep && _currentStep->isM3Type)
        EndTutorial();
}

void TutorialController::ShowStep()
{
    const TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
    // Not started yet: the mech's start notice shows it.
    if (!view || !view->IsReadyForStep() || !view->Mech()->CurrentAllowedActionsSet())
        return;
    _boardHider.Show(view->UnhiddenPoses());
}

void TutorialController::EndTutorial()
{
    _boardHider.Hide();
    if (!_currentStep)
        return;
    _currentStep.reset();
    OnTutorialEnd.Raise();
}

} // namespace Norvellan::Game
