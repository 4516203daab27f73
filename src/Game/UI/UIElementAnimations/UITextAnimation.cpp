/*
 * Fades the object's label with one shared tween, so a hide takes over from a show still running.
 */
#include "Game/UI/UIElementAnimations/UITextAnimation.h"

#include "Ui/Text.h"

namespace Norvellan::Game {

void UITextAnimation::Prepare(float duration)
{
    _duration = duration;
    _text = GetComponent<Engine::Text>();
    ClearGraphic(_tween, _text.Get());
}

void UITextAnimation::AnimateShow()
{
    FadeGraphic(_tween, _text.Get(), "UITextAnimation::AnimateShow", 1.0f, _duration, _delay);
}

// Starts at once: the delay applies to showing alone.
void UITextAnimation::AnimateHide()
{
    FadeGraphic(_tween, _text.Get(), "UITextAnimation::AnimateHide", 0.0f, _duration, 0.0f);
}

void UITextAnimation::OnDestroy()
{
    StopTween(_tween);
}

} // namespace Norvellan::Game
