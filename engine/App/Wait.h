#pragma once

#include <memory>

namespace Engine {

class IRoutine;
// Routines are shared between whoever built them (and may stop them by object)
// and the runner that steps them.
using RoutinePtr = std::shared_ptr<IRoutine>;

enum class EWaitKind {
    NextFrame,       // resume in the next frame, after the listeners' update
    EndOfFrame,      // resume at the end of the current frame, after late update
    Seconds,         // resume once this many seconds of scaled game time have passed
    RealtimeSeconds, // resume once this many seconds of unscaled (real) time have passed
    Routine,         // run the nested routine to its end, then resume
};

// What a routine step asks for before its next step.
class Wait {
public:
    static Wait NextFrame() { return Wait(EWaitKind::NextFrame); }
    static Wait EndOfFrame() { return Wait(EWaitKind::EndOfFrame); }
    // Timed waits are checked once per frame from the next frame on, so zero or
    // a negative duration means "next frame".
    static Wait Seconds(float seconds) { return Wait(EWaitKind::Seconds, seconds); }
    static Wait RealtimeSeconds(float seconds) { return Wait(EWaitKind::RealtimeSeconds, seconds); }
    // A null routine is rejected by the runner when the step returns it.
    static Wait For(RoutinePtr routine)
    {
        Wait w(EWaitKind::Routine);
        w._nested = std::move(routine);
        return w;
    }

    EWaitKind Kind() const { return _kind; }
    float Duration() const { return _duration; }
    const RoutinePtr& Nested() const { return _nested; }

private:
    explicit Wait(EWaitKind kind, float duration = 0.0f) : _kind(kind), _duration(duration) {}

    EWaitKind _kind;
    float _duration;
    RoutinePtr _nested;
};

} // namespace Engine
