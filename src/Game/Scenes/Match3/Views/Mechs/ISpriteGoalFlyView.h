#pragma once

#include "Game/Scenes/Match3/Views/Mechs/IGoalFlyView.h"

namespace Norvellan::Game {

// What flies is an image of the element.
class ISpriteGoalFlyView : public virtual IGoalFlyView {
public:
    virtual std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const = 0;
};

} // namespace Norvellan::Game
