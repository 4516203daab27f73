#pragma once

#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The jellies' mech view: a lost level on the jelly's view, and the hand-over
// of the last one's animation to the plain tile that takes its place. Jellies
// never fly to the goal panel.
class JellyMechView final : public TileElementMechView<Match3::JellyMech, Match3::IJellyMechListener>,
                            public IGoalAffectMechView {
public:
    void OnDamageTile(Match3::JellyTile&) override {}
    void OnTileLevelChanged(Match3::JellyTile& targetJelly) override;
    // Before the plain tile replaces the jelly.
    void OnTurnIntoSimpleTile(Match3::JellyTile& targetJelly) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
};

} // namespace Norvellan::Game
