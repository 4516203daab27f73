#include "Game/Scenes/Match3/Views/Mechs/BoostTileGoal/BoostTileGoalMechView.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Assets/GameAssetsController.h"

namespace Norvellan::Game {

std::string BoostTileGoalMechView::GoalSpriteName(int goalSubId)
{
    return "boostTile_" + std::to_string(goalSubId);
}

std::shared_ptr<const Engine::Sprite> BoostTileGoalMechView::GetSpriteForGoalPanel(const Match3::Goal& goal) const
{
    // Without the interface package (the round host, the views' tests) the
    // panel has no picture to show.
    const GameAssetsController* assets = GameAssetsController::Instance();
    if (!assets || !assets->MainUi())
        return nullptr;
    return assets->MainUi()->GetSprite(GoalSpriteName(goal.SubId), false);
}

} // namespace Norvellan::Game
