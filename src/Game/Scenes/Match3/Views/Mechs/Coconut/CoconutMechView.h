#pragma once

#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The coconuts' mech view: a lost level is shown on the coconut's view, and
// collected coconuts fly to the goal panel with the split-open picture.
class CoconutMechView final : public TileElementGoalMechView<Match3::CoconutMech, Match3::ICoconutMechListener> {
public:
    void OnDamageTile(Match3::CoconutTile&) override {}
    // After a strong hit lowered the level; never for the removal.
    void OnTileLevelChanged(Match3::CoconutTile& coconut) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
};

} // namespace Norvellan::Game
