/*
 * Flips a two-position switch by swapping the background sprite at once and sliding the knob to a
 * guide. Clicks and SetIsToggled both end in Slide, which keeps the one running tween; the flag is
 * set first, so IsToggled gives the new state while the knob still moves.
 */
#include "Game/UI/Buttons/ToggleSlideButton.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"

namespace Norvellan::Game {

void ToggleSlideButton::SetIsToggled(bool value)
{
    if (value)
        SetEnabledState();
    else
        SetDisabledState();
}

void ToggleSlideButton::PerformOnClick()
{
    SetIsToggled(!_isToggled);
}

void ToggleSlideButton::SetEnabledState()
{
    _isToggled = true;
    Slide(_refs.enabledBackground, _refs.rightGuiding, "ToggleSlideButton::SetEnabledState");
}

void ToggleSlideButton::SetDisabledState()
{
    _isToggled = false;
    Slide(_refs.disabledBackground, _refs.leftGuiding, "ToggleSlideButton::SetDisabledState");
}

void ToggleSlideButton::Slide(const std::shared_ptr<const Engine::Sprite>& background, Engine::Transform* guide,
                              const char* tag)
{
    if (_refs.background)
        _refs.background->SetSprite(background);
    // The background has already changed here; without a knob or guide only the slide is dropped.
    if (!_refs.toggle || !guide)
        return;
    // On quick clicks two live tweens would pull the knob's x towards different guides.
    if (_tween)
        _tween->Kill();
    _tween = Core::DebugTweenShortcutExtensions::DOLocalMoveXDbg(&_refs.toggle->GetTransform(), tag,
        guide->LocalPosition().x, TOGGLE_ANIM_DURATION);
}

void ToggleSlideButton::OnDestroy()
{
    if (_tween)
        _tween->Kill();
    _tween.reset();
    BaseButton::OnDestroy();
}

} // namespace Norvellan::Game
