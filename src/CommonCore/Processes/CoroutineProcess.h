#pragma once

#include "App/RoutineHandle.h"
#include "App/Wait.h"
#include "CommonCore/Processes/Process.h"

#include <functional>

namespace Norvellan::Core {

// Runs a routine on the frame driver and completes when the routine has run to
// its end. Starting it before the driver has started throws the driver's error
// (the process stays in progress); once the driver is destroyed nothing starts
// and the process stays in progress until it is aborted. Aborting it, or
// destroying it, stops the routine.
class CoroutineProcess final : public Process {
public:
    // Called when the process starts; returns the routine to run.
    using CoroutineMethod = std::function<Engine::RoutinePtr()>;

    explicit CoroutineProcess(CoroutineMethod coroutineMethod);
    ~CoroutineProcess() override;

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;

private:
    class Wrapper;

    CoroutineMethod _coroutineMethod;
    Engine::RoutineHandle _startedCoroutine;
};

} // namespace Norvellan::Core
