#pragma once

#include "CommonCore/Processes/Process.h"

#include <functional>
#include <tuple>
#include <utility>

namespace Norvellan::Core {

// A plain action with its stored arguments (none, one or two): calls it and
// completes inside Execute. Arguments are copied when the process is created.
template <typename... TArgs>
class ArgActionProcess final : public Process {
    static_assert(sizeof...(TArgs) <= 2, "an action process takes at most two arguments");

public:
    using Action = std::function<void(TArgs...)>;

    explicit ArgActionProcess(Action action, TArgs... actionArgs)
        : _action(std::move(action)), _actionArgs(std::move(actionArgs)...)
    {
    }

protected:
    void PerformExecute() override
    {
        // Held here, not in the process: the action may end the process's life.
        Action action = std::exchange(_action, nullptr);
        auto alive = WatchLife();
        std::apply(action, _actionArgs);
        if (!alive.expired())
            SetComplete();
    }

    void PerformCleanup() override
    {
        _action = nullptr;
        _actionArgs = std::tuple<TArgs...>{};
    }

private:
    Action _action;
    std::tuple<TArgs...> _actionArgs;
};

using ActionProcess = ArgActionProcess<>;

} // namespace Norvellan::Core
