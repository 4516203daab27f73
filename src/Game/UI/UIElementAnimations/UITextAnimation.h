#pragma once

#include "Game/UI/UIElementAnimations/BaseUIElementAnimation.h"
#include "Tween/Tween.h"

namespace Engine {
class Text;
}

namespace Norvellan::Game {

// The label of its object fades in (after the delay) and out.
class UITextAnimation : public BaseUIElementAnimation {
public:
    void Prepare(float duration) override;

protected:
    void AnimateShow() override;
    void AnimateHide() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _text;
    Engine::TweenPtr _tween;
};

} // namespace Norvellan::Game
