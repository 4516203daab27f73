#pragma once

#include "CommonCore/ProcessesOld/AbstractProcessOld.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// An old process that completes without a value. Its call target is handed the
// completion action; calling it (also later, also from work that outlives the
// process) completes the process once. Once it is done or aborted, a completion
// changes nothing.
//
// Completion: done, progress 1 (reported when it was below), every done handler
// in the order subscribed, then every handler and the call target are
// released. A handler that throws does not keep the later ones from being
// called, nor the handlers from being released; the first exception is thrown
// on to whoever completed the process once all that is done.
class SimpleAsyncProcessOld : public AbstractProcessOld {
public:
    static constexpr const char* TYPE = "SimpleAsyncProcess";

    using Completion = std::function<void()>;
    using CallTarget = std::function<void(Completion)>;

    // Stores the call target and sets the type.
    explicit SimpleAsyncProcessOld(CallTarget callTarget);

    // Done: called at once. Otherwise kept until completion.
    void Handle(std::function<void()> onDone) override;

protected:
    // No call target, type left at "AbstractProcess": for kinds that start
    // their work themselves.
    SimpleAsyncProcessOld();

    // Calls the call target with the completion action. Without one throws
    // std::logic_error "<Type> -> PerformExecute: Call target must be not null!".
    void PerformExecute() override;
    void PerformAbort() override {}
    void PerformClear() override;
    virtual void NotifyCompleteHandlers();
    // Overrides take every handler list before calling the first handler: a
    // handler may abort or clear the process.
    std::vector<std::function<void()>> TakeDoneHandlers() { return std::exchange(_onDone, {}); }
    static void CallDoneHandlers(std::vector<std::function<void()>>& handlers, std::exception_ptr& firstFailure);

    // Neither done nor aborted.
    bool AwaitsCompletion() const { return !IsDone() && !IsDestroyed(); }
    void OnExecuteDone();
    // The completion from "done" on; keeps the process alive and releases the
    // handlers whatever they throw.
    void CompleteExecution();

    // Calls every handler; an exception from one is kept (the first only) and
    // the rest are still called.
    template <typename THandler, typename TCall>
    static void CallEach(std::vector<THandler>& handlers, TCall&& call, std::exception_ptr& firstFailure)
    {
        for (THandler& handler : handlers) {
            try {
                call(handler);
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
    }

private:
    CallTarget _callTarget;
    std::vector<std::function<void()>> _onDone;
};

} // namespace Norvellan::Core
