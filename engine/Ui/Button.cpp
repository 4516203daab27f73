/*
 * Raises the click event only while the button is active, enabled and interactable.
 */
#include "Ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        _onClick.Raise();
}

} // namespace Engine
