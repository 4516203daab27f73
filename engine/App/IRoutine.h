#pragma once

#include "App/Wait.h"

#include <optional>

namespace Engine {

// A resumable piece of work stepped by the routine runner on the main thread.
// The runner calls MoveNext once when the routine is started (at once, inside
// the start call), then once each time the wait returned by the previous step
// is over. Returning nothing ends the routine. An exception thrown by the first
// step reaches the caller of the start; one thrown by a later step ends the
// routine and is written to the engine's log.
// A routine object is stepped by one runner entry at a time and is never
// restarted: there is no reset.
class IRoutine {
public:
    virtual ~IRoutine() = default;
    virtual std::optional<Wait> MoveNext() = 0;
};

} // namespace Engine
