/*
 * Keeps the on/off value and the mark's enabled state in step: every change of value or mark
 * passes through SetIsOnWithoutNotify, and SetIsOn adds the event.
 */
#include "Ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOnWithoutNotify(bool value)
{
    _isOn = value;
    if (Component* mark = _graphic.Get())
        mark->SetEnabled(_isOn);
}

void Toggle::SetIsOn(bool value)
{
    if (_isOn == value)
        return;
    SetIsOnWithoutNotify(value);
    _onValueChanged.Raise(_isOn);
}

void Toggle::SetCheckMark(Component* checkMark)
{
    _graphic = checkMark;
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

} // namespace Engine
