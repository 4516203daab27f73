#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

void LevelRoundTimeLine::PooledAction::Release()
{
    Reset();
    Pool* pool = _pool;
    _pool = nullptr;
    pool->Return(this);
}

void LevelRoundTimeLine::Task::Clear()
{
    TaskAction* action = _taskAction;
    _taskAction = nullptr;
    if (action)
        action->Release();
}

LevelRoundTimeLine::LevelRoundTimeLine()
    : _taskNodePool(TASK_NODE_POOL_SIZE), _taskAction1Pool(TASK_ACTION1_POOL_SIZE),
      _taskActionArgPool(TASK_ACTION_ARG_POOL_SIZE)
{
}

LevelRoundTimeLine::~LevelRoundTimeLine()
{
    Clear();
}

void LevelRoundTimeLine::AddTaskAction(int delay, TaskAction* taskAction)
{
    if (delay <= 0) {
        // Released even when the action throws, so a pooled one is not lost.
        struct ReleaseGuard {
            TaskAction* action;
            ~ReleaseGuard() { action->Release(); }
        } guard{taskAction};
        taskAction->Execute();
        return;
    }
    const std::int64_t dueTime = static_cast<std::int64_t>(_passedTime) + delay;
    if (dueTime > MAX_TIME_STAMP) {
        taskAction->Release();
        throw M3Exception(*this, "task time stamp is out of range!",
                          "passed time " + std::to_string(_passedTime) + ", delay " + std::to_string(delay));
    }
    TaskNode* node = TakeNode();
    node->task.Load(static_cast<int>(dueTime), taskAction);
    AddTaskNode(node);
}

void LevelRoundTimeLine::AddTaskNode(TaskNode* taskNode)
{
    ++_taskCount;
    // From the tail: tasks scheduled in ascending order cost one comparison.
    for (TaskNode* node = _last; node; node = node->previous) {
        if (node->task.timeStamp <= taskNode->task.timeStamp) {
            taskNode->previous = node;
            taskNode->next = node->next;
            if (node->next)
                node->next->previous = taskNode;
            else
                _last = taskNode;
            node->next = taskNode;
            return;
        }
    }
    taskNode->previous = nullptr;
    taskNode->next = _first;
    if (_first)
        _first->previous = taskNode;
    else
        _last = taskNode;
    _first = taskNode;
    if (_taskCount == 1 && !_executionLoopInProgress && listener)
        listener->OnTimeLineTaskListBecomeNotEmpty();
}

void LevelRoundTimeLine::ExecuteNearestTasks()
{
    if (!_first)
        return;
    const int stamp = _first->task.timeStamp;
    const std::uint32_t generation = _clearGeneration;
    _executionLoopInProgress = true;
    TaskNode* node = _first;
    while (node) {
        TaskNode* next = node->next;
        Unlink(node);
        try {
            node->task.Execute();
        } catch (...) {
            // The loop ends here; without this the timeline would report a
            // running loop forever and the round could never come to rest.
            node->task.Clear();
            ReturnNode(node);
            if (generation == _clearGeneration)
                _executionLoopInProgress = false;
            throw;
        }
        node->task.Clear();
        ReturnNode(node);
        // The task cleared the timeline: `next` may be back in the pool or
        // reused; Clear has already ended the loop's state.
        if (generation != _clearGeneration)
            return;
        if (!next || next->task.timeStamp != stamp)
            break;
        node = next;
    }
    _executionLoopInProgress = false;
    if (_taskCount == 0 && listener)
        listener->OnTimeLineTaskListBecomeEmpty();
}

void LevelRoundTimeLine::Clear()
{
    ++_clearGeneration;
    _executionLoopInProgress = false;
    _passedTime = 0;
    while (_first) {
        TaskNode* node = _first;
        Unlink(node);
        node->task.Clear();
        ReturnNode(node);
    }
}

void LevelRoundTimeLine::CheckStateAllowed() const
{
    if (HasTasks())
        throw M3Exception(*this, "operation is not allowed now!");
}

LevelRoundTimeLine::TaskNode* LevelRoundTimeLine::TakeNode()
{
    return _taskNodePool.Take();
}

void LevelRoundTimeLine::ReturnNode(TaskNode* node)
{
    _taskNodePool.Return(node);
}

void LevelRoundTimeLine::Unlink(TaskNode* node)
{
    if (node->previous)
        node->previous->next = node->next;
    else
        _first = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        _last = node->previous;
    node->previous = nullptr;
    node->next = nullptr;
    --_taskCount;
}

} // namespace Norvellan::Match3Core
