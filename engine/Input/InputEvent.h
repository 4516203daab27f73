#pragma once

#include "Core/Vector.h"

#include <string>

namespace Engine {

enum class EInputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextInput, Scroll };

// One pointer or key event. Pointer positions are screen pixels from the
// top-left corner, y down; pointer 0 is the mouse's left button or the first
// touch, further touches take the next free pointers. Keys go by SDL's key names ("Escape", "Space", "A", "Left"); typed
// text (TextInput) comes in key as UTF-8, as the keyboard layout makes it.
struct InputEvent {
    EInputEventType type = EInputEventType::PointerMove;
    int pointer = 0;
    Vector2 position;
    std::string key;
    // Scroll: the wheel's turn this event (y up is away from the player).
    Vector2 scroll;
    // PointerUp: a release the platform never reported, let go for it; the
    // press ends without clicking what it was on.
    bool cancelled = false;

    static InputEvent Pointer(EInputEventType type, Vector2 position, int pointer = 0)
    {
        return {type, pointer, position, {}, {}};
    }
    static InputEvent Key(EInputEventType type, std::string key) { return {type, 0, {}, std::move(key), {}}; }
    static InputEvent Typed(std::string text) { return {EInputEventType::TextInput, 0, {}, std::move(text), {}}; }
    static InputEvent Wheel(Vector2 scroll, Vector2 position = {})
    {
        return {EInputEventType::Scroll, 0, position, {}, scroll};
    }
};

} // namespace Engine
