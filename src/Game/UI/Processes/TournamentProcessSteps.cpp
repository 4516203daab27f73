/*
 * Helper steps for tournament window chains: they look up a tournament, ask once for a nickname,
 * open a reward overlay and note that a window was shown. A step with nothing to show calls onDone
 * at once; otherwise onDone goes to the window or overlay it opens.
 */
#include "Game/UI/Processes/TournamentProcessSteps.h"

#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

// Null when the player or the tournaments controller is absent, which the steps below accept.
Tournament* TournamentProcessStepsTournament(int type)
{
    const Player* player = Player::Instance();
    return player && player->TournamentsController
               ? player->TournamentsController->GetTournamentByType(static_cast<TournamentKind>(type), false)
               : nullptr;
}

void TournamentProcessStepsTryShowNickname(const Tournament* tournament, Core::Process::DoneCallback onDone)
{
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    GameWindowManager* windows = GameWindowManager::Instance();
    TournamentsController* tournaments = player ? player->TournamentsController.get() : nullptr;
    if (!tournament || !tournament->IsReadyToShow() || !data || !data->avatarData.nickname.empty() || !windows
        || !tournaments || tournaments->NicknameAsked) {
        onDone();
        return;
    }
    // One flag serves all tournament kinds and is set before the window opens, so leaving the
    // nickname empty does not bring the question back.
    tournaments->NicknameAsked = true;
    windows->OpenAvatarNicknameWindow(nullptr, false, std::move(onDone));
}

// Looks the tournament up afresh, so the state tested is the one at this call.
void TournamentProcessStepsAfterEndWindow(int type, Core::Process::DoneCallback onDone)
{
    const Tournament* tournament = TournamentProcessStepsTournament(type);
    GameUIController* ui = GameUIController::Instance();
    if (!tournament || !tournament->Data() || tournament->Data()->State != TournamentState::GivingReward || !ui
        || !ui->HasOverlayManager()) {
        onDone();
        return;
    }
    // Every kind other than Hiver takes the honey racing overlay, so a new kind needs its own
    // branch.
    if (static_cast<TournamentKind>(type) == TournamentKind::Hiver)
        ui->OverlayManager().TryShowHiverRewardOverlay(std::move(onDone));
    else
        ui->OverlayManager().TryShowHoneyRacingRewardOverlay(std::move(onDone));
}

// The special offers reminder reads this flag and stays away once it is set.
void TournamentProcessStepsShowedWindow()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->ShowedSomeWindowInQuillmereScene = true;
}

} // namespace Norvellan::Game
