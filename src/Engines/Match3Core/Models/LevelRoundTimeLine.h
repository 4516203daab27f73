#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {

// The round's clock and its queue of delayed tasks. PassedTime is round time
// in integer milliseconds; tasks are kept in ascending due time, equal due
// times in scheduling order, so a round depends only on its seed and input.
//
// Task nodes come from a pool that belongs to the timeline (one timeline per
// round) and hold their callables, so scheduling allocates nothing once the
// pool is warm and two rounds never share mutable state.
class LevelRoundTimeLine {
public:
    // GetNearestTaskTimeStamp's answer when no task is queued.
    static constexpr int NO_TASK_TIME_STAMP = INT_MAX;
    // The latest due time a task may have; the round's clock never passes it,
    // so no real stamp can be mistaken for NO_TASK_TIME_STAMP.
    static constexpr int MAX_TIME_STAMP = INT_MAX - 1;

    static constexpr int TASK_NODE_POOL_SIZE = 240;

    // Items a timeline reuses: it owns every item it made, and hands out and
    // takes back the free ones through a list linked in the items themselves
    // (nextFree), so taking and returning is a pointer swap.
    template <class T>
    class ItemPool {
    public:
        explicit ItemPool(int initialItemCount)
        {
            _items.reserve(static_cast<std::size_t>(initialItemCount));
            while (_items.size() < static_cast<std::size_t>(initialItemCount))
                Make();
        }
        ItemPool(const ItemPool&) = delete;
        ItemPool& operator=(const ItemPool&) = delete;

        T* Take()
        {
            if (!_free) [[unlikely]]
                Make();
            // A taken item's nextFree is stale: only the pool reads it.
            T* item = _free;
            _free = item->nextFree;
            return item;
        }
        // The item must have come from this pool and be out of it.
        void Return(T* item)
        {
            item->nextFree = _free;
            _free = item;
        }
        // Counted along the list: asked by checks, never where tasks run.
        int FreeCount() const
        {
            int count = 0;
            for (const T* item = _free; item; item = item->nextFree)
                ++count;
            return count;
        }

    private:
        // Out of line: only a pool running dry makes an item, and kept
        // apart the taking stays small enough to be inlined where tasks are
        // scheduled.
        [[gnu::noinline]] void Make()
        {
            _items.push_back(std::make_unique<T>());
            Return(_items.back().get());
        }

        std::vector<std::unique_ptr<T>> _items;
        T* _free = nullptr;
    };

    // A place in the queue: a task's node, or one of the two ends, which
    // hold due times no task has (the head's below every task's, the tail's
    // NO_TASK_TIME_STAMP) so that neither the walks nor the links test for an
    // end.
    struct TaskLink {
        int timeStamp = 0;
        TaskLink* previous = nullptr;
        TaskLink* next = nullptr;
    };

    // One queued task: its due time, its place in the queue and what it does.
    // The callable lives in the node's own storage when it fits (the mechs'
    // lambdas capture a few pointers); a larger one is kept on the heap.
    class TaskNode : public TaskLink {
    public:
        static constexpr std::size_t INLINE_SIZE = 64;

        TaskNode() = default;
        TaskNode(const TaskNode&) = delete;
        TaskNode& operator=(const TaskNode&) = delete;
        ~TaskNode() { ClearAction(); }

        template <class F>
        void StoreAction(F&& action)
        {
            using Callable = std::decay_t<F>;
            if constexpr (sizeof(Callable) <= INLINE_SIZE && alignof(Callable) <= alignof(std::max_align_t)
                          && std::is_nothrow_move_constructible_v<Callable>) {
                ::new (static_cast<void*>(_storage)) Callable(std::forward<F>(action));
                _invoke = [](void* storage) { (*std::launder(static_cast<Callable*>(storage)))(); };
                // Most callables capture pointers only: nothing to destroy.
                if constexpr (!std::is_trivially_destructible_v<Callable>)
                    _destroy = [](void* storage) { std::launder(static_cast<Callable*>(storage))->~Callable(); };
            } else {
                ::new (static_cast<void*>(_storage)) Callable*(new Callable(std::forward<F>(action)));
                _invoke = [](void* storage) { (**std::launder(static_cast<Callable**>(storage)))(); };
                _destroy = [](void* storage) { delete *std::launder(static_cast<Callable**>(storage)); };
            }
        }
        void Execute() { _invoke(_storage); }
        // Destroys the stored callable, if it needs that.
        void ClearAction()
        {
            if (_destroy) {
                void (*destroy)(void*) = _destroy;
                _destroy = nullptr;
                destroy(_storage);
            }
        }

        // The node pool's free list.
        TaskNode* nextFree = nullptr;

    private:
        alignas(std::max_align_t) unsigned char _storage[INLINE_SIZE];
        void (*_invoke)(void*) = nullptr;
        void (*_destroy)(void*) = nullptr;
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
    // A due time past MAX_TIME_STAMP is an engine fault; nothing is queued.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    void AddAction(int delay, F&& action)
    {
        if (delay <= 0) {
            action();
            return;
        }
        TaskNode* node = TakeNode(delay);
        try {
            node->StoreAction(std::forward<F>(action));
        } catch (...) {
            ReturnNode(node);
            throw;
        }
        AddTaskNode(node);
    }

    // With arguments captured at scheduling (passed to the action by value,
    // as copies, when it runs).
    template <class T>
    void AddAction(int delay, std::type_identity_t<std::function<void(T)>> action, T actionArg)
    {
        AddAction(delay, [action = std::move(action), actionArg = std::move(actionArg)] { action(actionArg); });
    }

    template <class T1, class T2>
    void AddAction(int delay, std::type_identity_t<std::function<void(T1, T2)>> action, T1 arg1, T2 arg2)
    {
        AddAction(delay, [action = std::move(action), arg1 = std::move(arg1), arg2 = std::move(arg2)] {
            action(arg1, arg2);
        });
    }

    // As AddAction with an action that does nothing, for a mech that knows
    // when scheduling that its task would find nothing to do: it takes no
    // node. One due no later than a task already queued is not queued at all,
    // and TaskCount and GetNearestTaskTimeStamp leave it out: that task keeps
    // HasTasks true and the listener unnotified past the no-op's stamp, and a
    // stamp with nothing to run changes nothing when it is visited. A falling
    // tile asks for one at every cell it passes, nearly always while later
    // tasks wait.
    void AddNoOpTask(int delay)
    {
        if (delay <= 0)
            return;
        const int stamp = DueTime(delay);
        if (stamp <= LatestQueuedStamp())
            return;
        QueueNoOpStamp(stamp);
    }

    // The due time of the first queued task, or NO_TASK_TIME_STAMP.
    int GetNearestTaskTimeStamp() const
    {
        // The tail's when the queue is empty.
        const int stamp = _head.next->timeStamp;
        return _nearestNoOpStamp < stamp ? _nearestNoOpStamp : stamp;
    }

    // Runs every task that shares the earliest due time, in queue order.
    // A task that throws is dropped and its node returned before the fault
    // leaves; the loop is over then, later tasks of the stamp stay queued. A
    // task that clears the timeline ends the loop without touching what the
    // clearing dropped.
    void ExecuteNearestTasks()
    {
        const int stamp = GetNearestTaskTimeStamp();
        if (stamp != NO_TASK_TIME_STAMP)
            ExecuteTasksDueAt(stamp);
    }
    // As ExecuteNearestTasks, for a caller that has just read the stamp from
    // GetNearestTaskTimeStamp and found a task due. Inline: the round's loop
    // visits a stamp every few ms, and most stamps run one or two tasks.
    [[gnu::always_inline]] void ExecuteTasksDueAt(int stamp)
    {
        // Doing nothing, they may as well go first.
        DropNoOpTaskDueAt(stamp);
        const std::uint32_t generation = _clearGeneration;
        _executionLoopInProgress = true;
        // Ends at the tail at the latest: no visited stamp is the tail's.
        TaskLink* link = _head.next;
        while (link->timeStamp == stamp) {
            TaskNode* node = static_cast<TaskNode*>(link);
            TaskLink* next = node->next;
            // The stamp's tasks lead the queue: each leaves from the front.
            PopFirst(node);
            try {
                node->Execute();
            } catch (...) {
                EndLoopAfterFault(node, generation);
                throw;
            }
            ReturnNode(node);
            // The task cleared the timeline: `next` may be back in the pool or
            // reused; Clear has already ended the loop's state.
            if (generation != _clearGeneration)
                return;
            link = next;
        }
        _executionLoopInProgress = false;
        if (_taskCount == 0 && listener)
            listener->OnTimeLineTaskListBecomeEmpty();
    }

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

    int PooledTaskNodeCount() const { return _taskNodePool.FreeCount(); }

    std::string ToString() const { return "LevelRoundTimeLine"; }

    // Told when the queue becomes empty or non-empty; none by default.
    IListener* listener = nullptr;

private:
    void CheckStateAllowed() const;
    // A pooled node due delay ms from now (delay >= 1), not yet queued; a
    // fault when that is past MAX_TIME_STAMP.
    TaskNode* TakeNode(int delay)
    {
        // Checked before taking: a fault leaves the pool as it was.
        const int dueTime = DueTime(delay);
        TaskNode* node = _taskNodePool.Take();
        node->timeStamp = dueTime;
        return node;
    }
    int DueTime(int delay) const
    {
        const std::int64_t dueTime = static_cast<std::int64_t>(_passedTime) + delay;
        if (dueTime > MAX_TIME_STAMP)
            ThrowDueTimeOutOfRange(delay);
        return static_cast<int>(dueTime);
    }
    [[noreturn]] void ThrowDueTimeOutOfRange(int delay) const;
    // Drops the no-op task due at the stamp.
    void DropNoOpTaskDueAt(int stamp)
    {
        if (_nearestNoOpStamp == stamp)
            DropNearestNoOpTask();
    }
    void DropNearestNoOpTask();
    // The due time of the last queued task, or -1.
    int LatestQueuedStamp() const
    {
        // The head's, below -1, when no node is queued.
        const int noOpStamp = _noOpStamps.empty() ? -1 : _noOpStamps.back();
        const int lastStamp = _tail.previous->timeStamp;
        return lastStamp > noOpStamp ? lastStamp : noOpStamp;
    }
    // Queues a no-op due after every queued task.
    void QueueNoOpStamp(int stamp);
    // Inserts a prepared node behind every queued task due no later than it.
    void AddTaskNode(TaskNode* taskNode);
    // Drops the node's callable and pools the node.
    void ReturnNode(TaskNode* node)
    {
        node->ClearAction();
        _taskNodePool.Return(node);
    }
    void Unlink(TaskNode* node);
    // Unlinks the node that leads the queue; its own links are left stale,
    // as it goes back to the pool once it has run.
    void PopFirst(TaskNode* node)
    {
        _head.next = node->next;
        node->next->previous = &_head;
        --_taskCount;
    }
    // A task threw: its node goes back and, unless it cleared the timeline,
    // the loop ends; without this the timeline would report a running loop
    // forever and the round could never come to rest.
    void EndLoopAfterFault(TaskNode* node, std::uint32_t generation);

    int _passedTime = 0;
    // The queue's ends: _head.next is the first task (or &_tail), _tail.previous
    // the last (or &_head).
    TaskLink _head{INT_MIN, nullptr, &_tail};
    TaskLink _tail{NO_TASK_TIME_STAMP, &_head, nullptr};
    int _taskCount = 0;
    bool _executionLoopInProgress = false;
    // Counts Clear calls, so a running loop sees that its queue was dropped.
    std::uint32_t _clearGeneration = 0;
    ItemPool<TaskNode> _taskNodePool;
    // Due times of the queued no-op tasks from _noOpHead on, in ascending
    // order, each once (a second one would not be queued); they count in
    // _taskCount. Empty when none waits.
    std::vector<int> _noOpStamps;
    std::size_t _noOpHead = 0;
    // _noOpStamps[_noOpHead], or NO_TASK_TIME_STAMP when none waits.
    int _nearestNoOpStamp = NO_TASK_TIME_STAMP;
};

} // namespace Norvellan::Match3Core
