/*
 * Gates showing a tournament on its ready flag and the connection, and turns a racing tournament's
 * end into the win or finish window.
 */
#include "Game/Player/Controllers/Tournament.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

bool Tournament::IsReadyToShow() const
{
    return Ready && Core::InternetChecker::IsConnectionAvailable();
}

void HoneyRacingTournament::CheckIsTournamentEnded(std::function<void()> onDone)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (End == EEnd::None || !windows) {
        onDone();
        return;
    }
    // Completes the state before the window opens, so onDone already finds it Complete.
    Finish();
    if (End == EEnd::Win)
        windows->OpenHoneyRacingWinWindow(true, std::move(onDone));
    else
        windows->OpenHoneyRacingFinishWindow(true, std::move(onDone));
}

} // namespace Norvellan::Game
