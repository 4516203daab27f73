#pragma once

#include "Core/Event.h"
#include "Ui/Selectable.h"

namespace Engine {

// A control that raises OnClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& data) override;

private:
    Event<> _onClick;
};

} // namespace Engine
