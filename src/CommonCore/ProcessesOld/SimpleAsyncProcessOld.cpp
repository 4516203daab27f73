/*
 * Carries a process from its call target to its done handlers. PerformExecute hands out a
 * completion; when that is called, OnExecuteDone lets the first one through to CompleteExecution,
 * which marks the process done, raises progress to 1, calls the handlers and releases them.
 * Exceptions are held until the release and then rethrown.
 */
#include "CommonCore/ProcessesOld/SimpleAsyncProcessOld.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Core {

SimpleAsyncProcessOld::SimpleAsyncProcessOld() = default;

SimpleAsyncProcessOld::SimpleAsyncProcessOld(CallTarget callTarget) : _callTarget(std::move(callTarget))
{
    SetType(TYPE);
}

void SimpleAsyncProcessOld::Handle(std::function<void()> onDone)
{
    if (IsDone()) {
        if (onDone)
            onDone();
        return;
    }
    _onDone.push_back(std::move(onDone));
}

void SimpleAsyncProcessOld::PerformExecute()
{
    if (!_callTarget)
        throw std::logic_error(Type() + " -> PerformExecute: Call target must be not null!");
    // Held here: a completion inside the call clears the process, which must
    // not destroy the running call target. Execute runs it only once.
    CallTarget callTarget = std::exchange(_callTarget, nullptr);
    callTarget([this, alive = WatchLife()] {
        // The completion may outlive the process, so the token is tested before the process is
        // touched.
        if (!alive.expired())
            OnExecuteDone();
    });
}

void SimpleAsyncProcessOld::PerformClear()
{
    _callTarget = nullptr;
    _onDone.clear();
}

void SimpleAsyncProcessOld::CallDoneHandlers(std::vector<std::function<void()>>& handlers, std::exception_ptr& firstFailure)
{
    CallEach(handlers, [](std::function<void()>& handler) {
        if (handler)
            handler();
    }, firstFailure);
}

void SimpleAsyncProcessOld::NotifyCompleteHandlers()
{
    std::vector<std::function<void()>> handlers = TakeDoneHandlers();
    std::exception_ptr failure;
    CallDoneHandlers(handlers, failure);
    if (failure)
        std::rethrow_exception(failure);
}

void SimpleAsyncProcessOld::OnExecuteDone()
{
    if (AwaitsCompletion())
        CompleteExecution();
}

void SimpleAsyncProcessOld::CompleteExecution()
{
    auto keepAlive = weak_from_this().lock();
    // Done comes first: a handler that completes the process again changes nothing, and one that
    // calls Handle has its callback run at once.
    MarkDone();
    std::exception_ptr failure;
    try {
        // An abort from a progress handler empties the done list, so no done handler is called
        // afterwards.
        if (Progress() < 1.0f)
            SetProgress(1.0f);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        NotifyCompleteHandlers();
    } catch (...) {
        // If SetProgress threw A and a done handler throws B, A is kept.
        if (!failure)
            failure = std::current_exception();
    }
    // Each handler is called once: whatever happened, they are all let go.
    Clear();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Norvellan::Core
