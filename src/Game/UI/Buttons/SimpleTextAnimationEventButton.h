#pragma once

#include "Core/Event.h"
#include "Game/UI/Buttons/SimpleTextButton.h"

namespace Norvellan::Game {

// A text button that reports the points of its animation clips: their
// events call the three operations below.
class SimpleTextAnimationEventButton : public SimpleTextButton {
public:
    Engine::Event<> OnHalfHideAnimation;
    Engine::Event<> OnHideAnimationFinished;
    Engine::Event<> OnShowAnimationFinished;

    void HalfHideAnimationIsDone() { OnHalfHideAnimation.Raise(); }
    void HideAnimationFinished() { OnHideAnimationFinished.Raise(); }
    void ShowAnimationFinished() { OnShowAnimationFinished.Raise(); }
};

} // namespace Norvellan::Game
