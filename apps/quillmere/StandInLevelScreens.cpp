#include "StandInLevelScreens.h"

#include "Game/Windows/GameWindowManager.h"

#include <utility>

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
    _restartClosed = nullptr;
    _restartWindowOpen = false;
    _windows->CloseAllWindows(true, false);
}

void StandInLevelScreens::OpenRestartLevelWindow(RestartClosed onClose, std::optional<Game::BoostLibItem>)
{
    _restartClosed = std::move(onClose);
    _restartWindowOpen = true;
    _windows->OpenRestartLevelWindow(
        LOSE_TEXT, [this] { CloseRestartWindow(true); }, [this] { CloseRestartWindow(false); }, false);
}

void StandInLevelScreens::CloseRestartWindow(bool restart)
{
    if (!RestartWindowOpen())
        return;
    _restartWindowOpen = false;
    if (RestartClosed closed = std::exchange(_restartClosed, nullptr))
        closed(restart, {});
}

} // namespace Norvellan::Quillmere
