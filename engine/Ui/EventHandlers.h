#pragma once

#include "Ui/PointerEventData.h"

#include <string>

namespace Engine {

// Interfaces a component takes on to receive pointer events. The event
// system sends each to the first active component that takes it, from the
// hit graphic's object up through its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Also callable directly, to click without a pointer.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Keyboard input for the selected object: the event system selects the
// first one above the pointer's press (none when the press hits none).
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // UTF-8 text as typed.
    virtual void OnTextInput(const std::string& text) = 0;
    // Every key press, repeats included ("Backspace", "Return").
    virtual void OnKeyDown(const std::string& key) = 0;
    // Whether typed text goes into it now: its letter keys are text then.
    virtual bool TakesText() const = 0;
};

} // namespace Engine
