/*
 * Scales an icon and its background in and out together and tells listeners when it is done.
 * PrepareForAnimation sets the delay and shrinks both parts, then AnimateShow or AnimateHide runs
 * the shared Animate. The two tween fields hold whichever animation started last. Parts missing
 * from the template are skipped.
 */
#include "Game/UI/Buttons/IconButton.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

void IconButton::SetSprite(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (_refs.icon)
        _refs.icon->SetSprite(std::move(sprite));
}

void IconButton::SetSpriteIconEnable(bool enabled)
{
    if (_refs.icon)
        _refs.icon->SetEnabled(enabled);
}

void IconButton::SetText(const std::string& text)
{
    if (_refs.textLabel)
        _refs.textLabel->SetText(text);
}

void IconButton::PrepareForAnimation(float delayCoeff)
{
    // A coefficient of 3 waits 0.24 seconds.
    _delay = delayCoeff * ANIM_DELAY;
    for (Engine::Image* part : {_refs.background, _refs.icon})
        if (part)
            part->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void IconButton::PerformOnClick()
{
    BaseButton::PerformOnClick();
    ButtonClickSound::Play(this);
}

void IconButton::AnimateShow()
{
    Animate(1.0f, Engine::EEase::OutBack, "IconButton::AnimateShow", "IconButton::AnimateShow(2)", OnShow);
}

void IconButton::ForceAnimateShowComplete()
{
    // Finished or killed tweens are skipped, so only a running animation jumps to its end.
    for (Engine::TweenPtr* tween : {&_backgroundTween, &_iconTween})
        if (*tween && (*tween)->IsActive() && !(*tween)->IsComplete())
            (*tween)->Complete(true);
}

void IconButton::AnimateHide()
{
    Animate(0.0f, Engine::EEase::InBack, "IconButton::AnimateHide", "IconButton::AnimateHide(2)", OnHide);
}

void IconButton::Animate(float scale, Engine::EEase ease, const char* tag, const char* secondTag,
                         Engine::Event<>& done)
{
    using Shortcuts = Core::DebugTweenShortcutExtensions;
    if (_refs.background) {
        _backgroundTween = Shortcuts::DOScaleDbg(&_refs.background->GetTransform(), tag, scale, ANIM_DURATION);
        _backgroundTween->SetEase(ease).SetDelay(_delay);
    }
    if (_refs.icon) {
        _iconTween = Shortcuts::DOScaleDbg(&_refs.icon->GetTransform(), secondTag, scale, ANIM_DURATION);
        // Only the icon's tween raises the event, so it comes once; the background has the same
        // length and delay. The event is held by reference, which is why OnDestroy kills the
        // tweens while the button still exists.
        _iconTween->SetEase(ease).SetDelay(_delay).OnComplete([&done] { done.Raise(); });
    }
}

void IconButton::OnDestroy()
{
    for (Engine::Image* part : {_refs.background, _refs.icon})
        if (part)
            Engine::Tweens::Kill(&part->GetTransform());
    _backgroundTween.reset();
    _iconTween.reset();
    BaseButton::OnDestroy();
}

} // namespace Norvellan::Game
