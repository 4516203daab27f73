#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMech.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <string>

namespace Norvellan::Game {

// The goals of using boosters have nothing on the board: the view only
// pictures each goal in the goal panel, by the booster kind of its sub id
// (0 for any booster).
class BoostTileGoalMechView final : public MechViewOf<Match3::BoostTileGoalMech>, public IGoalAffectMechView {
public:
    static std::string GoalSpriteName(int goalSubId);

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

protected:
    // The mech has no listener.
    void PerformLoad() override {}
    void PerformClear() override {}
};

} // namespace Norvellan::Game
