/*
 * Pointer events and interactability changes update the pressed and hovered flags, and Transition
 * turns the flags into one animator trigger. Whether input is taken is computed afresh on each
 * query, while the last shown answer is kept so that group changes can be detected.
 */
#include "Ui/Selectable.h"

#include "Animation/Animator.h"
#include "Ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable)
{
    if (_interactable == interactable)
        return;
    _interactable = interactable;
    // Dropping the press here makes a later pointer up return early instead of sending another
    // transition.
    if (!interactable)
        _pressed = false;
    Transition();
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::InteractableFor(GetGameObject());
}

void Selectable::TriggerAnimation(std::string_view trigger)
{
    auto* animator = GetComponent<Animator>();
    if (!animator || trigger.empty())
        return;
    // Only the newest transition stays armed, so a quick press and release
    // does not leave "Pressed" pending after "Normal".
    if (!_lastTrigger.empty())
        animator->ResetTrigger(_lastTrigger);
    animator->SetTrigger(trigger);
    // Custom triggers are remembered too, so the next state transition resets them.
    _lastTrigger = trigger;
}

void Selectable::RefreshGroupState()
{
    if (IsInteractable() == _shownInteractable)
        return;
    if (!IsInteractable())
        _pressed = false;
    Transition();
}

void Selectable::Transition()
{
    _shownInteractable = IsInteractable();
    // The first match wins: a pressed and hovered control sends pressed, and a disabled one
    // ignores both flags.
    const std::string& trigger = !_shownInteractable ? _triggers.disabled
        : _pressed                                 ? _triggers.pressed
        : _hovered                                 ? _triggers.highlighted
                                                   : _triggers.normal;
    if (const auto* animator = GetComponent<Animator>(); animator && animator->HasParameter(trigger))
        TriggerAnimation(trigger);
}

void Selectable::OnEnable()
{
    _pressed = false;
    // A hover from before the enable does not carry over.
    _hovered = false;
    Transition();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable())
        return;
    _pressed = true;
    Transition();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    if (!_pressed)
        return;
    _pressed = false;
    Transition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    // Recorded even while input is blocked, so a control enabled under the pointer goes straight
    // to highlighted.
    _hovered = true;
    if (IsInteractable())
        Transition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _hovered = false;
    if (IsInteractable())
        Transition();
}

} // namespace Engine
