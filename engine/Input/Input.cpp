/*
 * Folds a stream of input events into state that can be polled, and passes each event on to
 * listeners. BeginFrame must run before a frame's events are fed: it clears the per-frame marks
 * but leaves held pointers, held keys, positions and the drag alone. Pointers are bits in masks,
 * so a press and release within one frame leave both marks set.
 */
#include "Input/Input.h"

namespace Engine {

void Input::BeginFrame()
{
    _down = 0;
    _up = 0;
    _keysDown.clear();
    _keysUp.clear();
    _scroll = {};
}

void Input::Feed(const InputEvent& event)
{
    // An index out of range gets no bit, which avoids an invalid shift and array access; its event
    // still reaches the listeners.
    const unsigned bit = Valid(event.pointer) ? 1u << event.pointer : 0u;
    // Relies on the pointer types being the ones up to PointerUp in the enumeration's order.
    if (bit && event.type <= EInputEventType::PointerUp)
        _positions[event.pointer] = event.position;
    switch (event.type) {
    case EInputEventType::PointerDown:
        _held |= bit;
        _down |= bit;
        _position = event.position;
        if (event.pointer == 0) {
            _pressPosition = event.position;
            _dragging = false;
        }
        break;
    case EInputEventType::PointerMove:
        _position = event.position;
        // With the default threshold of 10, a move of (8, 6) is exactly 10 and no drag yet, while
        // (8, 7) is one.
        if (event.pointer == 0 && (_held & 1u) && !_dragging
            && (event.position - _pressPosition).Magnitude() > _dragThreshold)
            _dragging = true;
        break;
    case EInputEventType::PointerUp:
        _held &= ~bit;
        _up |= bit;
        _position = event.position;
        if (event.pointer == 0)
            _dragging = false;
        break;
    case EInputEventType::KeyDown:
        // Key repeat sends downs while held: only the first counts as one.
        if (_keysHeld.insert(event.key).second)
            _keysDown.insert(event.key);
        break;
    case EInputEventType::KeyUp:
        // Releasing a key that was not held leaves no mark.
        if (_keysHeld.erase(event.key))
            _keysUp.insert(event.key);
        break;
    case EInputEventType::TextInput:
        break;
    case EInputEventType::Scroll:
        _scroll = _scroll + event.scroll;
        break;
    }
    // Raised last, so listeners that poll already see the new state.
    _received.Raise(event);
}

void Input::ReleaseHeldPointer(int pointer)
{
    // Also turns away an invalid index before it is used on _positions.
    if (!GetPointer(pointer))
        return;
    InputEvent up = InputEvent::Pointer(EInputEventType::PointerUp, _positions[pointer], pointer);
    up.cancelled = true;
    // Going through Feed keeps the masks, the drag and the listeners in step, as with a real
    // release.
    Feed(up);
}

void Input::ReleaseHeldPointers()
{
    for (int pointer = 0; pointer < POINTERS; ++pointer)
        ReleaseHeldPointer(pointer);
}

bool Input::GetPointer(int pointer) const { return Valid(pointer) && (_held & (1u << pointer)); }
bool Input::GetPointerDown(int pointer) const { return Valid(pointer) && (_down & (1u << pointer)); }
bool Input::GetPointerUp(int pointer) const { return Valid(pointer) && (_up & (1u << pointer)); }
bool Input::GetKey(std::string_view key) const { return _keysHeld.contains(key); }
bool Input::GetKeyDown(std::string_view key) const { return _keysDown.contains(key); }
bool Input::GetKeyUp(std::string_view key) const { return _keysUp.contains(key); }

} // namespace Engine
