#pragma once

#include "Game/UI/UIElementAnimations/BaseUIElementAnimation.h"

namespace Norvellan::Game {

// Carries a jump height for its element but animates nothing yet.
class UIJumpAnimation : public BaseUIElementAnimation {
public:
    float JumpHeight() const { return _jumpHeight; }
    void SetJumpHeight(float height) { _jumpHeight = height; }

    void Prepare(float) override {}

protected:
    void AnimateShow() override {}
    void AnimateHide() override {}

private:
    float _jumpHeight = 0.0f;
};

} // namespace Norvellan::Game
