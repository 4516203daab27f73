#pragma once

#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"

#include <memory>

namespace Norvellan::Game {

// A view whose objects fly to the goal panel as a bare picture: no effect
// travels along, the default shadow, no tile of its flies, and the panel
// picture's pivot as it is.
class PlainSpriteGoalFlyView : public virtual ISpriteGoalFlyView {
public:
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return nullptr; }
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
};

} // namespace Norvellan::Game
