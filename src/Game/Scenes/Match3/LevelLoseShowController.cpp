/*
 * Runs what follows a lost or quit round: it aborts the level, decides whether another attempt is
 * possible, may offer a hint boost, and reports the outcome through OnDone. The answers collect in
 * _showRestartLevelWindow and _boost, which BeginShow resets and FinishShow hands over. In debug
 * mode or without a player no step is added here, so the reset values stand.
 */
#include "Game/Scenes/Match3/LevelLoseShowController.h"

#include "CommonCore/Processes/SerialProcess.h"
#include "Core/Log.h"
#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Scenes/Match3/ILevelWindows.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Library/Items/LevelLibItem.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

void LevelLoseShowController::BeginShow(bool isManual, Done onDone)
{
    AfterLevelShowController::BeginShow(isManual, std::move(onDone));
    _boost.reset();
    _isManual = isManual;
    _showRestartLevelWindow = false;
    const Match3Scene* scene = Match3Scene::Instance();
    const bool debugMode = scene && scene->DebugMode();
    IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
    if (!debugMode && player) {
        // Must precede CanTryAgain: aborting spends the reserved life, and the check has to see
        // the lives left after that.
        player->AbortLevel();
        if (CanTryAgain())
            Sequence().AddAsyncAction([this](std::function<void()> done) { TryShowUseBoostWindow(done); });
    }
    RunSequence();
}

bool LevelLoseShowController::CanTryAgain()
{
    // Dereferenced unchecked; BeginShow calls this only after finding a player.
    IAfterLevelPlayer& player = *IAfterLevelPlayer::Instance();
    switch (player.CurrentLevelType()) {
    case LevelType::Usual: {
        const LevelLibItem* played = player.CurrentPlayedUsualLevel();
        return player.CanStartLevel() && played && played->Difficulty() != LevelDifficulty::OneTry;
    }
    case LevelType::AutoEvent: {
        const IShowroomEvent* showroom = player.ShowroomEvent();
        return showroom && showroom->IsActive() && player.CanStartShowroomLevel();
    }
    case LevelType::Hardcore: {
        const IHardcoreEvent* hardcore = player.HardcoreEvent();
        return hardcore && hardcore->IsReadyToShow() && hardcore->EnoughLives() && !hardcore->IsTimeExpired();
    }
    }
    // Reached only for a level type outside the cases above; no new attempt is then offered.
    Engine::Log::Error("WTF LEVEL");
    return false;
}

void LevelLoseShowController::TryShowUseBoostWindow(const std::function<void()>& onDone)
{
    // Every lost or quit level after which another attempt is possible ends
    // with the restart window.
    _showRestartLevelWindow = true;
    // A manual quit still gets the restart window, but no boost offer.
    if (_isManual) {
        onDone();
        return;
    }
    IAfterLevelPlayer& player = *IAfterLevelPlayer::Instance();
    const Match3Scene* scene = Match3Scene::Instance();
    const int failsForHint = scene ? scene->Control().failsForHint : 0;
    IPlayer* eventsPlayer = IPlayer::Instance();
    const IPaintsEvent* paints = eventsPlayer ? eventsPlayer->PaintsEvent() : nullptr;
    // With failsForHint 3, a streak of 2 gives no offer and 3 does. The clamp matters because -1
    // cast to unsigned would be a huge threshold. A paint event that is ready with a non-zero win
    // streak also suppresses the offer.
    _showUseBoostWindow = player.FailStreak() >= static_cast<unsigned>(std::max(failsForHint, 0))
                          && (!paints || !paints->IsReadyToShow() || paints->WinStreak() == 0);
    const std::optional<BoostLibItem> hint = player.GetHintBoost();
    ILevelWindows* windows = ILevelWindows::Instance();
    if (!_showUseBoostWindow || !hint || !windows) {
        onDone();
        return;
    }
    // The window may answer after the scene (and this controller) has gone.
    windows->OpenBoostUseWindow(*hint, [this, hint, onDone, life = _life.Watch()](bool taken) {
        // Tested before any member is touched, as this may dangle once the token has expired.
        if (life.expired())
            return;
        _boost = taken ? hint : std::nullopt;
        onDone();
    });
}

void LevelLoseShowController::FinishShow()
{
    if (OnDone)
        OnDone(_showRestartLevelWindow, _boost);
}

} // namespace Norvellan::Game
