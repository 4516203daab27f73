#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApiStabilityMonitor.h"

namespace Norvellan::Match3 {

// A mech that runs processes over round time; the board is at rest only while
// every one is stable and the timeline is empty.
class IStabilizableMech {
public:
    virtual ~IStabilizableMech() = default;
    // No work of the mech is in flight.
    virtual bool IsStable() const = 0;
    // Raised when the mech turns stable, and when it turns unstable.
    virtual Engine::Event<>& HasBecomeStable() = 0;
    virtual Engine::Event<>& HasBecomeUnstable() = 0;

protected:
    // For a mech that turns unstable many times a round: called at
    // construction, it has the stability monitor leave its HasBecomeUnstable
    // unhandled, and the mech raises that signal through RaiseUnstable.
    void TellMonitorStraight() { _tellsMonitorStraight = true; }
    // The unstable signal of a mech that tells the monitor straight (the
    // event is its HasBecomeUnstable): the listening monitor by a direct
    // call, then the event's own handlers.
    void RaiseUnstable(Engine::Event<>& unstable)
    {
        if (_straightMonitor)
            _straightMonitor->OnDestabilised();
        unstable.Raise();
    }

private:
    friend class MechApiStabilityMonitor;
    // The listening monitor, from its Start to its Clear.
    MechApiStabilityMonitor* _straightMonitor = nullptr;
    bool _tellsMonitorStraight = false;
};

} // namespace Norvellan::Match3
