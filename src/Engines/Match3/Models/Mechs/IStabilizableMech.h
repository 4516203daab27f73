#pragma once

#include "Core/Event.h"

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
};

} // namespace Norvellan::Match3
