#include "Game/States/ScenePlayingAppState.h"

#include "Game/Scenes/SceneController.h"

namespace Norvellan::Game {

void ScenePlayingAppState::PerformEnter()
{
    _enteredScene = _scene;
    SceneController::ActivateScene(_scene);
}

void ScenePlayingAppState::PerformExit()
{
    SceneController::PrepareSceneToDeactivate(_enteredScene);
    // A target set for entering again stays.
    if (_scene == _enteredScene)
        _scene = nullptr;
    _enteredScene = nullptr;
}

} // namespace Norvellan::Game
