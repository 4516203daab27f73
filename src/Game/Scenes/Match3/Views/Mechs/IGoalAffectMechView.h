#pragma once

#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Norvellan::Match3 {
class Goal;
}

namespace Norvellan::Game {

// The view of a mech that provides goals: how the goal panel pictures them.
// A goal belongs to the view whose mech id is its provider's.
class IGoalAffectMechView : public virtual IMechView {
public:
    virtual std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const = 0;
    virtual bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal& goal) const = 0;
};

} // namespace Norvellan::Game
