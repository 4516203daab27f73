#include "Game/UI/ImmobilePackagePrizePanel.h"

#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"

namespace Norvellan::Game {

void ImmobilePackagePrizePanel::Init(Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera,
                                     float verticalOffset)
{
    ReminderIco::Init(uiCamera, mainCamera);
    // The package prize controller keeps no timer to follow yet.
    _verticalOffset = verticalOffset;
}

bool ImmobilePackagePrizePanel::CanShow() const
{
    const Player* player = Player::Instance();
    const LocationScene* location = SceneController::CurrentLocation();
    return player && player->PackagePrize && location && location->LocationId() == 1;
}

} // namespace Norvellan::Game
