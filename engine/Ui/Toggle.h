#pragma once

#include "Core/Event.h"
#include "Scene/Object.h"
#include "Ui/Selectable.h"

namespace Engine {

// An on/off control: a click flips it; the check mark graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    // The same without raising it.
    void SetIsOnWithoutNotify(bool value);
    Component* CheckMark() const { return _graphic.Get(); }
    void SetCheckMark(Component* checkMark);
    Event<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

private:
    bool _isOn = false;
    Ref<Component> _graphic; // weakly: the mark may be destroyed apart
    Event<bool> _onValueChanged;
};

} // namespace Engine
