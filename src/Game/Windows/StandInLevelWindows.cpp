/*
 * Opens the restart window through the window manager and brings the player's answer back to the
 * one stored callback. Both buttons end in CloseRestartWindow, with true for a restart and false
 * for leaving, and the open flag lets only the first answer of an opening through. The button
 * handlers hold a bare this, so the object has to outlive them.
 */
#include "Game/Windows/StandInLevelWindows.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"

#include <string>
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
    // The callback and the flag are set before the window opens, since an answer that finds the
    // flag false is dropped.
    _restartClosed = std::move(onClose);
    _restartWindowOpen = true;
    // A round the player left had turns to spare.
    const Player* player = Player::Instance();
    const bool quit = player && player->RoundFinishReason && player->RoundFinishReason->isManual;
    const Locale::WindowsLocale& texts = LocaleLibrary::Texts().windows;
    const std::string text = quit ? LocaleLibrary::Or(texts.restartLevel.description, "You left the level")
                                  : LocaleLibrary::Or(texts.outOfTurns.title, "Out of moves");
    windows->OpenRestartLevelWindow(
        text, [this] { CloseRestartWindow(true); }, [this] { CloseRestartWindow(false); }, false);
}

void StandInLevelWindows::CloseRestartWindow(bool restart)
{
    if (!RestartWindowOpen())
        return;
    // The flag and the callback are cleared before the call, so the callback may open the restart
    // window again without its new state being wiped here.
    _restartWindowOpen = false;
    if (RestartClosed closed = std::exchange(_restartClosed, nullptr))
        closed(restart, {});
}

} // namespace Norvellan::Game
