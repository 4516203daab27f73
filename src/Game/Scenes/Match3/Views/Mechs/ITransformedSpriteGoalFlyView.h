#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"

namespace Norvellan::Game {

// An element image that flies turned and pivoted.
class ITransformedSpriteGoalFlyView : public virtual ISpriteGoalFlyView {
public:
    // Degrees about the view axis.
    virtual int GetSpriteRotationForGoalElement(const GoalElement& element) const = 0;
    virtual Engine::Vector2 GetSpritePivotForGoalElement(const GoalElement& element) const = 0;
};

} // namespace Norvellan::Game
