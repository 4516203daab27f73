#include "Game/States/StartingAppState.h"

namespace Norvellan::Game {

void StartingAppState::SetFirstStartMode() { _mode = Mode::FirstStart; }

void StartingAppState::SetRestartMode(BaseScene* currentScene, bool reloadLibrary, bool reloadQuillmere)
{
    _mode = Mode::Restart;
    _currentSceneForRestart = currentScene;
    _reloadLibraryOnRestart = reloadLibrary;
    _reloadQuillmereOnRestart = reloadQuillmere;
}

} // namespace Norvellan::Game
