#include "Game/Player/Controllers/PackagePrizeController.h"

#include "Game/Scenes/SceneController.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

void PackagePrizeController::MoveAndShowWindow(std::function<void()> onDone)
{
    if (!SceneController::CurrentLocation())
        return;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!ready || _windowShown || !Slice() || Slice()->takenPrize || !windows) {
        if (onDone)
            onDone();
        return;
    }
    _windowShown = true;
    windows->OpenPackagePrizeWindow(true, std::move(onDone));
}

} // namespace Norvellan::Game
