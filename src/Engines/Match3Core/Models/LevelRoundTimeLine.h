#pragma once

#include "Engines/Match3Core/Utils/M3Pool.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Norvellan::Match3Core {

// The round's clock and its queue of delayed tasks. PassedTime is round time
// in integer milliseconds; tasks are kept in ascending due time, equal due
// times in scheduling order, so a round depends only on its seed and input.
//
// Nodes and parameterless actions come from pools that belong to the timeline
// (one timeline per round), so scheduling allocates nothing once they are warm
// and two rounds never share mutable state.
class LevelRoundTimeLine {
public:
    // GetNearestTaskTimeStamp's answer when no task is queued.
    static constexpr int NO_TASK_TIME_STAMP = INT_MAX;
    // The latest due time a task may have; the round's clock never passes it,
    // so no real stamp can be mistaken for NO_TASK_TIME_STAMP.
    static constexpr int MAX_TIME_STAMP = INT_MAX - 1;

    static constexpr int TASK_NODE_POOL_SIZE = 80;
    static constexpr int TASK_ACTION1_POOL_SIZE = 240;

    // What a task does. The timeline calls Release exactly once, after the
    // action has run or when it is dropped unrun; a pooled action returns to
    // its pool there, any other deletes itself.
    class TaskAction {
    public:
        TaskAction() = default;
        TaskAction(const TaskAction&) = delete;
        TaskAction& operator=(const TaskAction&) = delete;
        virtual ~TaskAction() = default;

        virtual void Execute() = 0;
        virtual void Release() = 0;
    };

    // A parameterless callback, pooled per timeline.
    class TaskAction1 final : public TaskAction {
    public:
        using Pool = M3Pool<TaskAction1>;

        static TaskAction1* GetInstance(Pool& pool, std::function<void()> action);

        void Execute() override { _action(); }
        void Release() override;

    private:
        std::function<void()> _action;
        Pool* _pool = nullptr;
    };

    // A callback with one argument captured at scheduling; made new each time.
    template <class T>
    class TaskActionArg final : public TaskAction {
    public:
        static TaskActionArg* GetInstance(std::function<void(T)> action, T argument)
        {
            auto* instance = new TaskActionArg();
            instance->_action = std::move(action);
            instance->_argument = std::move(argument);
            return instance;
        }

        void Execute() override { _action(_argument); }
        void Release() override { delete this; }

    private:
        std::function<void(T)> _action;
        T _argument{};
    };

    // A callback with two arguments captured at scheduling; made new each time.
    template <class T1, class T2>
    class TaskActionArgs final : public TaskAction {
    public:
        static TaskActionArgs* GetInstance(std::function<void(T1, T2)> action, T1 arg1, T2 arg2)
        {
            auto* instance = new TaskActionArgs();
            instance->_action = std::move(action);
            instance->_arg1 = std::move(arg1);
            instance->_arg2 = std::move(arg2);
            return instance;
        }

        void Execute() override { _action(_arg1, _arg2); }
        void Release() override { delete this; }

    private:
        std::function<void(T1, T2)> _action;
        T1 _arg1{};
        T2 _arg2{};
    };

    // One queued task; nodes and their tasks are reused through the node pool.
    class Task {
    public:
        void Load(int targetTimeStamp, TaskAction* taskAction)
        {
            timeStamp = targetTimeStamp;
            _taskAction = taskAction;
        }
        void Execute() { _taskAction->Execute(); }
        // Releases the action and forgets it.
        void Clear();

        int timeStamp = 0;

    private:
        TaskAction* _taskAction = nullptr;
    };

    // A list node of the queue, holding one task.
    struct TaskNode {
        Task task;
        TaskNode* previous = nullptr;
        TaskNode* next = nullptr;
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnTimeLineTaskListBecomeEmpty() = 0;
        virtual void OnTimeLineTaskListBecomeNotEmpty() = 0;
    };

    LevelRoundTimeLine();
    LevelRoundTimeLine(const LevelRoundTimeLine&) = delete;
    LevelRoundTimeLine& operator=(const LevelRoundTimeLine&) = delete;
    // Drops every task unrun.
    ~LevelRoundTimeLine();

    int PassedTime() const { return _passedTime; }
    void SetPassedTime(int value) { _passedTime = value; }

    // A task is queued, or ExecuteNearestTasks is running.
    bool HasTasks() const { return _taskCount > 0 || _executionLoopInProgress; }
    int TaskCount() const { return _taskCount; }

    // Runs action delay ms after PassedTime; a delay of 0 or less runs it at
    // once, inside this call, with nothing queued and no listener notice.
    void AddAction(int delay, std::function<void()> action);

    template <class T>
    void AddAction(int delay, std::type_identity_t<std::function<void(T)>> action, T actionArg)
    {
        AddTaskAction(delay, TaskActionArg<T>::GetInstance(std::move(action), std::move(actionArg)));
    }

    template <class T1, class T2>
    void AddAction(int delay, std::type_identity_t<std::function<void(T1, T2)>> action, T1 arg1, T2 arg2)
    {
        AddTaskAction(delay, TaskActionArgs<T1, T2>::GetInstance(std::move(action), std::move(arg1), std::move(arg2)));
    }

    // Every AddAction form ends here; the timeline takes the action over.
    // A due time past MAX_TIME_STAMP is an engine fault (the action is released).
    void AddTaskAction(int delay, TaskAction* taskAction);
    // Inserts a prepared node behind every queued task due no later than it.
    void AddTaskNode(TaskNode* taskNode);

    // The due time of the first queued task, or NO_TASK_TIME_STAMP.
    int GetNearestTaskTimeStamp() const { return _first ? _first->task.timeStamp : NO_TASK_TIME_STAMP; }

    // Runs every task that shares the earliest due time, in queue order.
    // A task that throws is released and its node returned before the fault
    // leaves; the loop is over then, later tasks of the stamp stay queued. A
    // task that clears the timeline ends the loop without touching what the
    // clearing dropped.
    void ExecuteNearestTasks();

    // Drops every task unrun and sets PassedTime to 0; the listener is not told.
    void Clear();

    // Into and from a round snapshot's timeLinePassedTime; refused
    // ("operation is not allowed now!") while tasks are queued or running.
    template <class TState>
    void SaveState(TState& state) const
    {
        CheckStateAllowed();
        state.timeLinePassedTime = _passedTime;
    }
    template <class TState>
    void LoadState(const TState& state)
    {
        CheckStateAllowed();
        _passedTime = state.timeLinePassedTime;
    }

    // A fresh node holding a new task; the node pool grows with it.
    static std::unique_ptr<TaskNode> CreateTaskNode() { return std::make_unique<TaskNode>(); }

    int PooledTaskNodeCount() const { return _taskNodePool.StoredItemCount(); }
    int PooledTaskAction1Count() const { return _taskAction1Pool.StoredItemCount(); }

    std::string ToString() const { return "LevelRoundTimeLine"; }

    // Told when the queue becomes empty or non-empty; none by default.
    IListener* listener = nullptr;

private:
    void CheckStateAllowed() const;
    TaskNode* TakeNode();
    void ReturnNode(TaskNode* node);
    void Unlink(TaskNode* node);

    int _passedTime = 0;
    TaskNode* _first = nullptr;
    TaskNode* _last = nullptr;
    int _taskCount = 0;
    bool _executionLoopInProgress = false;
    // Counts Clear calls, so a running loop sees that its queue was dropped.
    std::uint32_t _clearGeneration = 0;
    M3PoolWithConstructor<TaskNode> _taskNodePool;
    TaskAction1::Pool _taskAction1Pool;
};

} // namespace Norvellan::Match3Core
