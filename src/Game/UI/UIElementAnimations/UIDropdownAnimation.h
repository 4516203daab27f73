#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/UI/UIElementAnimations/BaseUIElementAnimation.h"
#include "Tween/Sequence.h"
#include "Tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Norvellan::Game {

// The element drops in from above while it fades in, squashes on landing and
// settles with an overshoot; it hides by fading out where it stands.
class UIDropdownAnimation : public BaseUIElementAnimation {
public:
    static constexpr float DEFAULT_DROP_HEIGHT = 60.0f;

    // Fired when the settle ends.
    Engine::Event<> OnShown;

    void SetCanvasGroup(Engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }
    void SetDropHeight(float height) { _dropHeight = height; }
    Engine::Vector2 TargetPosition() const { return _targetPosition; }

    void Prepare(float duration) override;

protected:
    void AnimateShow() override;
    void AnimateHide() override;
    void OnDestroy() override;

private:
    // Ends the drop and the fade-out, wherever they are.
    void Stop();

    float _dropHeight = DEFAULT_DROP_HEIGHT;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Vector2 _targetPosition;
    Engine::SequencePtr _show;
    Engine::TweenPtr _hide;
};

} // namespace Norvellan::Game
