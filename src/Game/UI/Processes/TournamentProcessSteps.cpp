#include "Game/UI/Processes/TournamentProcessSteps.h"

#include "Game/Player/Controllers/TournamentsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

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
    if (!tournament || !tournament->IsReadyToShow() || !data || !data->avatarData.nickname.empty() || !windows) {
        onDone();
        return;
    }
    windows->OpenAvatarNicknameWindow(nullptr, false, std::move(onDone));
}

void TournamentProcessStepsShowedWindow()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->ShowedSomeWindowInQuillmereScene = true;
}

} // namespace Norvellan::Game
