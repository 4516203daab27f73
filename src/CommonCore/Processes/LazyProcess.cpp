/*
 * Calls the creation method once at the start, keeps the process it returns and runs it. An
 * instant finish of the inner process is read from its state, a later one arrives through the
 * completion callback. Abort, progress and debug lines are passed through to it until cleanup.
 */
#include "CommonCore/Processes/LazyProcess.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Core {

LazyProcess::LazyProcess(CreationMethod innerProcessCreationMethod)
    : _innerProcessCreationMethod(std::move(innerProcessCreationMethod))
{
}

void LazyProcess::PerformExecute()
{
    // Moved to this frame because the creation method may destroy this process, and the member
    // with it, while it is still running.
    CreationMethod create = std::exchange(_innerProcessCreationMethod, nullptr);
    auto alive = WatchLife();
    std::unique_ptr<Process> inner = create();
    if (alive.expired())
        return;
    if (!inner)
        throw std::invalid_argument("LazyProcess: the creation method returned no process");
    _innerProcess = std::move(inner);
    Process& innerProcess = *_innerProcess;
    // Aborted by its own creation method: the abort found no inner process to
    // pass on to, so the inner one is aborted here instead of run.
    if (CurrentState() == State::Aborted) {
        innerProcess.KillIfIncomplete();
        return;
    }
    // Keeps the inner process from calling back inside Execute, as the state test below handles
    // that case.
    innerProcess.skipExecutionCallbackIfCompletedInstantly = true;
    innerProcess.Execute(MakeCompletionCallback());
    if (alive.expired())
        return;
    if (innerProcess.CurrentState() == State::Complete)
        SetComplete();
}

void LazyProcess::PerformCleanup()
{
    _innerProcessCreationMethod = nullptr;
    // From here on the inner object only stays in memory: its progress and debug lines are no
    // longer asked for.
    _innerDropped = true;
}

void LazyProcess::PerformProgressionAbort()
{
    if (_innerProcess && !_innerDropped)
        _innerProcess->KillIfIncomplete();
}

float LazyProcess::PerformGetInProgressRatio()
{
    return _innerProcess && !_innerDropped ? _innerProcess->GetProgress() : 0.0f;
}

std::vector<std::string> LazyProcess::EnumerateDebugInfoExtraTextLines() const
{
    if (!_innerProcess || _innerDropped)
        return {};
    return _innerProcess->EnumerateDebugInfoTextLines();
}

} // namespace Norvellan::Core
