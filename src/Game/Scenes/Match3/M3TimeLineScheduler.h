#pragma once

#include <functional>
#include <list>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Norvellan::Game {

// The views' timeline: actions due after a delay in seconds of the round's
// clock (the engine updater feeds it the accumulated round time every frame).
// Pending tasks are kept ascending by due time, equal stamps first in, first
// out. Task nodes come from a pool of spare list nodes moved in and out by
// splicing, so scheduling allocates nothing once the pool is warm.
class M3TimeLineScheduler {
public:
    using Action = std::function<void()>;

    static constexpr int INITIAL_TASK_NODE_COUNT = 80;

    // Becomes Instance; inactive until Activate.
    M3TimeLineScheduler();
    // Clears Instance when it is this one.
    ~M3TimeLineScheduler();
    M3TimeLineScheduler(const M3TimeLineScheduler&) = delete;
    M3TimeLineScheduler& operator=(const M3TimeLineScheduler&) = delete;

    static M3TimeLineScheduler* Instance();

    // Runs action delayInSec seconds after the time of the last Update; a
    // delay of 0 or less runs it inside this call. Throws std::logic_error
    // "scheduler is not active!" while inactive.
    void AddAction(double delayInSec, Action action);
    // The same with the argument values copied now.
    template <typename F, typename... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 4 && std::invocable<std::decay_t<F>&, std::decay_t<T>&...>)
    void AddAction(double delayInSec, F&& action, T&&... actionArgs)
    {
        AddAction(delayInSec, Action([action = std::decay_t<F>(std::forward<F>(action)),
                                      args = std::tuple<std::decay_t<T>...>(std::forward<T>(actionArgs)...)]() mutable {
            std::apply(action, args);
        }));
    }

    // Takes the round time in seconds and runs every task due by then, in
    // order; tasks a running task adds are run in the same pass when due.
    void Update(double totalPassedTime);

    // Throws std::logic_error "already active!" when active.
    void Activate();
    // Drops every pending task unrun and resets the time to 0. Throws
    // std::logic_error "already inactive!" when inactive.
    void ClearAndDeactivate();
    // Clears Instance; the scene calls it when it is disposed.
    void Dispose();

    bool IsActive() const { return _isActive; }
    double TotalPassedTime() const { return _totalPassedTime; }
    std::size_t PendingCount() const { return _tasks.size(); }
    // Spare nodes held for reuse.
    std::size_t PooledNodeCount() const { return _taskNodePool.size(); }

private:
    struct Task {
        double timeStamp = 0.0;
        Action action;
    };

    std::list<Task> _tasks;
    std::list<Task> _taskNodePool;
    double _totalPassedTime = 0.0;
    bool _isActive = false;
};

} // namespace Norvellan::Game
