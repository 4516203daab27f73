/*
 * Fades the object's image through the base class helpers, all sharing one tween, so showing and
 * hiding replace each other.
 */
#include "Game/UI/UIElementAnimations/UIImageAnimation.h"

#include "Ui/Image.h"

namespace Norvellan::Game {

void UIImageAnimation::Prepare(float duration)
{
    _duration = duration;
    // Show and hide use the image found here, so Prepare has to run first.
    _image = GetComponent<Engine::Image>();
    ClearGraphic(_tween, _image.Get());
}

void UIImageAnimation::AnimateShow()
{
    FadeGraphic(_tween, _image.Get(), "UIImageAnimation::AnimateShow", 1.0f, _duration, _delay);
}

void UIImageAnimation::AnimateHide()
{
    FadeGraphic(_tween, _image.Get(), "UIImageAnimation::AnimateHide", 0.0f, _duration, 0.0f);
}

void UIImageAnimation::OnDestroy()
{
    StopTween(_tween);
}

} // namespace Norvellan::Game
