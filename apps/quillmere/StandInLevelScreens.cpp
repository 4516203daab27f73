/*
 * Creates the window manager and disposes of it at the end.
 */
#include "StandInLevelScreens.h"

#include "Game/Windows/GameWindowManager.h"

namespace Norvellan::Quillmere {

StandInLevelScreens::StandInLevelScreens(Engine::Transform* windowsLayer, Core::IAssetFactory* ui)
    : _windows(std::make_unique<Game::GameWindowManager>(windowsLayer, ui))
{
}

StandInLevelScreens::~StandInLevelScreens()
{
    _windows->Dispose();
}

void StandInLevelScreens::HideAll()
{
    // Before the closing, so that no window being closed calls back into the level.
    _levelWindows.Forget();
    _windows->CloseAllWindows(true, false);
}

} // namespace Norvellan::Quillmere
