#include "Game/Windows/StandInLevelWindows.h"

#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

void StandInLevelWindows::Forget()
{
    _restartClosed = nullptr;
    _restartWindowOpen = false;
}

void StandInLevelWindows::OpenRestartLevelWindow(RestartClosed onClose, std::optional<BoostLibItem>)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows) {
        if (onClose)
            onClose(false, {});
        return;
    }
    _restartClosed = std::move(onClose);
    _restartWindowOpen = true;
    // A round the player left had turns to spare.
    const Player* player = Player::Instance();
    const bool quit = player && player->RoundFinishReason && player->RoundFinishReason->isManual;
    windows->OpenRestartLevelWindow(
        quit ? QUIT_TEXT : LOSE_TEXT, [this] { CloseRestartWindow(true); }, [this] { CloseRestartWindow(false); },
        false);
}

void StandInLevelWindows::CloseRestartWindow(bool restart)
{
    if (!RestartWindowOpen())
        return;
    _restartWindowOpen = false;
    if (RestartClosed closed = std::exchange(_restartClosed, nullptr))
        closed(restart, {});
}

} // namespace Norvellan::Game
