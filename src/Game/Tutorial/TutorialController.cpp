#include "Game/Tutorial/TutorialController.h"

#include <stdexcept>

namespace Norvellan::Game {

bool TutorialController::TryShowLevelStartStep(int)
{
    return false;
}

void TutorialController::OnM3MechReady()
{
    // No step waits for the board.
}

void TutorialController::EndM3EngineStepHandler()
{
    // No step of the board is ever current here.
    throw std::logic_error("unexpected call!");
}

void TutorialController::HideTutorialUntilNewStep()
{
    // Nothing of a step is shown.
}

void TutorialController::EndTutorial()
{
    if (!_currentStep)
        return;
    _currentStep.reset();
    OnTutorialEnd.Raise();
}

} // namespace Norvellan::Game
