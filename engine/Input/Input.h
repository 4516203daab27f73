#pragma once

#include "Core/Event.h"
#include "Input/InputEvent.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

// Pointer and key state for one frame, fed by the platform (SDL events) or
// by a script. "Down" and "Up" hold for the frame in which the change came,
// even when both came in it. A press of pointer 0 that moves further than
// the drag threshold becomes a drag, which lasts until the release.
class Input {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f; // pixels
    static constexpr int POINTERS = 8;

    // A new frame: the per-frame flags clear.
    void BeginFrame();
    void Feed(const InputEvent& event);
    // Lets go of a held pointer where it was last seen, as a cancelled
    // release there: for when the platform will not report its release.
    void ReleaseHeldPointer(int pointer);
    // The same for every held pointer.
    void ReleaseHeldPointers();

    bool GetPointer(int pointer = 0) const;
    bool GetPointerDown(int pointer = 0) const;
    bool GetPointerUp(int pointer = 0) const;
    Vector2 PointerPosition() const { return _position; }
    // Where that pointer was last seen (down, moved or up).
    Vector2 PointerPosition(int pointer) const { return Valid(pointer) ? _positions[pointer] : Vector2{}; }
    // The wheel's turn this frame.
    Vector2 MouseScrollDelta() const { return _scroll; }

    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    bool IsDragging() const { return _dragging; }
    // Where the press that became the drag (or the last press) began.
    Vector2 PressPosition() const { return _pressPosition; }
    Vector2 DragDelta() const { return _positions[0] - _pressPosition; }

    // Whether a screen point is over the user interface, as the UI's event
    // system answers it (false while none answers).
    bool IsPointerOverUi(Vector2 screen) const { return _overUi && _overUi(screen); }
    void SetPointerOverUiTest(std::function<bool(Vector2)> test) { _overUi = std::move(test); }
    // Whether the keys now type text into the user interface, as its event
    // system answers it (false while none answers): a letter is then no
    // command key.
    bool IsTyping() const { return _typing && _typing(); }
    void SetTypingTest(std::function<bool()> test) { _typing = std::move(test); }

    // Every event as it is fed, for event systems built on top.
    Event<const InputEvent&>& Received() { return _received; }

private:
    static bool Valid(int pointer) { return pointer >= 0 && pointer < POINTERS; }

    unsigned _held = 0;
    unsigned _down = 0;
    unsigned _up = 0;
    Vector2 _position;
    Vector2 _positions[POINTERS];
    Vector2 _scroll;
    Vector2 _pressPosition;
    bool _dragging = false;
    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
    std::set<std::string, std::less<>> _keysHeld;
    std::set<std::string, std::less<>> _keysDown;
    std::set<std::string, std::less<>> _keysUp;
    Event<const InputEvent&> _received;
    std::function<bool(Vector2)> _overUi;
    std::function<bool()> _typing;
};

} // namespace Engine
