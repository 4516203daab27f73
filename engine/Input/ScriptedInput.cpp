/*
 * Plays timed events into Input: Add keeps one sorted vector, which Tap, Drag and Scroll fill
 * through it, and OnUpdate moves a cursor along it, feeding what is due.
 */
#include "Input/ScriptedInput.h"

#include "App/App.h"
#include "Input/Input.h"

#include <algorithm>

namespace Engine {

void ScriptedInput::Add(double time, InputEvent event)
{
    // Kept sorted; an event earlier than those already fed waits for none.
    auto at = std::upper_bound(_events.begin() + static_cast<std::ptrdiff_t>(_next), _events.end(), time,
        [](double t, const Timed& e) { return t < e.time; });
    // _next is an index, so it stays valid when the insert reallocates; only events not yet fed
    // shift.
    _events.insert(at, {time, std::move(event)});
}

void ScriptedInput::Tap(double time, Vector2 position, int pointer)
{
    Add(time, InputEvent::Pointer(EInputEventType::PointerDown, position, pointer));
    Add(time, InputEvent::Pointer(EInputEventType::PointerUp, position, pointer));
}

void ScriptedInput::Drag(double time, Vector2 from, Vector2 to, double seconds, int steps, int pointer, bool lift)
{
    // At least one step, so a move to the end point always precedes the lift.
    steps = std::max(1, steps);
    Add(time, InputEvent::Pointer(EInputEventType::PointerDown, from, pointer));
    for (int i = 1; i <= steps; ++i) {
        // From time 2 over 1 second, 4 steps move at 2.25, 2.5, 2.75 and 3; the last ties with the
        // lift but is added first.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        Add(time + seconds * f,
            InputEvent::Pointer(EInputEventType::PointerMove, Vector2::Lerp(from, to, f), pointer));
    }
    if (lift)
        Add(time + seconds, InputEvent::Pointer(EInputEventType::PointerUp, to, pointer));
}

void ScriptedInput::Scroll(double time, float amount)
{
    Add(time, InputEvent::Wheel({0.0f, amount}));
}

void ScriptedInput::OnUpdate()
{
    _input.BeginFrame();
    const double now = _app.RealtimeSinceStartup();
    while (_next < _events.size() && _events[_next].time <= now)
        _input.Feed(_events[_next++].event);
}

} // namespace Engine
