#pragma once

#include "CommonCore/Processes/Process.h"

#include <functional>
#include <tuple>
#include <utility>

namespace Norvellan::Core {

// An action handed its stored arguments (none, one or two) and a done callback
// that completes the process. It completes inside Execute when the action calls
// the callback before returning, else whenever it calls it later. The callback
// may be kept by work that outlives the process: after the process is gone, or
// after it completed or was aborted, calling it does nothing.
template <typename... TArgs>
class ArgAsyncActionProcess final : public Process {
    static_assert(sizeof...(TArgs) <= 2, "an async action process takes at most two arguments");

public:
    using AsyncAction = std::function<void(TArgs..., DoneCallback)>;

    explicit ArgAsyncActionProcess(AsyncAction asyncAction, TArgs... asyncActionArgs)
        : _asyncAction(std::move(asyncAction)), _asyncActionArgs(std::move(asyncActionArgs)...)
    {
    }

protected:
    void PerformExecute() override
    {
        // Held here: a done callback called from inside the action completes the
        // process, whose cleanup must not destroy the running action.
        AsyncAction asyncAction = std::exchange(_asyncAction, nullptr);
        std::apply([&](TArgs&... args) { asyncAction(args..., MakeCompletionCallback()); }, _asyncActionArgs);
    }

    void PerformCleanup() override
    {
        _asyncAction = nullptr;
        _asyncActionArgs = std::tuple<TArgs...>{};
    }

private:
    AsyncAction _asyncAction;
    std::tuple<TArgs...> _asyncActionArgs;
};

using AsyncActionProcess = ArgAsyncActionProcess<>;

} // namespace Norvellan::Core
