/*
 * Picks the curtain's place from the player's last level: Lose when it failed, otherwise Win,
 * which is also the answer without a player or level controller.
 */
#include "Game/States/SceneTransitionClosePlace.h"

#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

LoaderOverlayManager::EClosePlace ClosePlaceAfterLevel()
{
    const Player* player = Player::Instance();
    const bool lost = player && player->Levels && player->Levels->IsLastLevelFailed();
    return lost ? LoaderOverlayManager::EClosePlace::Lose : LoaderOverlayManager::EClosePlace::Win;
}

} // namespace Norvellan::Game
