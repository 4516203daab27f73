#pragma once

#include "Game/Scenes/Match3/Views/Mechs/IGoalFlyView.h"

#include <functional>

namespace Norvellan::Game {

class M3GfxObject;

// What flies is a pooled object of the view.
class IGfxObjectGoalFlyView : public virtual IGoalFlyView {
public:
    using FadeHandler = std::function<void(Engine::Transform& display, float alpha)>;

    // Made under the parent.
    virtual M3GfxObject* GetGfxObjectForGoalElement(const GoalElement& element,
                                                    Engine::Transform* parentTransform) const = 0;
    // Fades the object's display at the end of the flight; none: no fade.
    virtual FadeHandler GetFadeHandlerForGoalElement(const GoalElement& element) const = 0;
};

} // namespace Norvellan::Game
