#pragma once

#include "Game/UI/UIElementAnimations/BaseUIElementAnimation.h"
#include "Tween/Tween.h"

namespace Engine {
class Image;
}

namespace Norvellan::Game {

// The image of its object fades in (after the delay) and out.
class UIImageAnimation : public BaseUIElementAnimation {
public:
    void Prepare(float duration) override;

protected:
    void AnimateShow() override;
    void AnimateHide() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _image;
    Engine::TweenPtr _tween;
};

} // namespace Norvellan::Game
