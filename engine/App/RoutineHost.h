#pragma once

#include "App/RoutineHandle.h"
#include "App/Wait.h"

#include <cstddef>

namespace Engine {

class RoutineRunner;

// Owner of routines: what it starts ends when it is destroyed (a waiting
// routine is dropped without another step). A scene component or service keeps
// one as a member; the frame driver keeps one for objects that cannot host
// routines themselves. Main thread only.
class RoutineHost {
public:
    explicit RoutineHost(RoutineRunner& runner);
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the routine's first step at once, inside this call, and returns its
    // handle (also when that step already ended the routine). A null routine
    // throws std::invalid_argument; after the runner is gone nothing starts and
    // the empty handle comes back.
    RoutineHandle StartRoutine(RoutinePtr routine);
    // Stops the routine and any nested routine it waits for; it gets no further
    // step. Unknown, finished or other hosts' routines are ignored. A routine
    // may stop itself from inside its step.
    void StopRoutine(RoutineHandle handle);
    // Stops the routines of this host that were started with this object (not
    // those that only run it as a nested routine).
    void StopRoutine(const RoutinePtr& routine);
    void StopAllRoutines();

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

private:
    friend class RoutineRunner;
    RoutineRunner* _runner;
};

} // namespace Engine
