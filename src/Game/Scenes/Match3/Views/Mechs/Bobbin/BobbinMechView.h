#pragma once

#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The bobbins' mech view: a lost level is shown on the bobbin's view, and
// collected bobbins fly to the goal panel with the goal icon.
class BobbinMechView final : public TileElementGoalMechView<Match3::BobbinMech, Match3::IBobbinMechListener> {
public:
    void OnDamageTile(Match3::BobbinTile&) override {}
    // The tile already has its new level; at level 1 its colour is gone.
    void OnTileLevelChanged(Match3::BobbinTile& bobbin) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
};

} // namespace Norvellan::Game
