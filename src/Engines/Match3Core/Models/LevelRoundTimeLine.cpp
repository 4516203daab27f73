#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

namespace {

// Out of line: the message is built only on the fault path.
[[noreturn]] void ThrowDueTimeOutOfRange(const LevelRoundTimeLine& timeLine, int delay)
{
    throw M3Exception(timeLine, "task time stamp is out of range!",
                      "passed time " + std::to_string(timeLine.PassedTime()) + ", delay " + std::to_string(delay));
}

} // namespace

LevelRoundTimeLine::LevelRoundTimeLine() : _taskNodePool(TASK_NODE_POOL_SIZE) {}

LevelRoundTimeLine::~LevelRoundTimeLine()
{
    Clear();
}

LevelRoundTimeLine::TaskNode* LevelRoundTimeLine::TakeNode(int delay)
{
    const std::int64_t dueTime = static_cast<std::int64_t>(_passedTime) + delay;
    if (dueTime > MAX_TIME_STAMP)
        ThrowDueTimeOutOfRange(*this, delay);
    TaskNode* node = _taskNodePool.Take();
    node->timeStamp = static_cast<int>(dueTime);
    return node;
}

void LevelRoundTimeLine::AddTaskNode(TaskNode* taskNode)
{
    ++_taskCount;
    const int stamp = taskNode->timeStamp;
    // Behind the last queued task due no later than the new one. The walk
    // starts from the end whose due time is nearer: a short delay lands near
    // the head, and a queue scheduled in ascending order costs one step.
    TaskNode* previous = _last;
    if (_first
        && static_cast<std::int64_t>(stamp) - _first->timeStamp
               < static_cast<std::int64_t>(_last->timeStamp) - stamp) {
        TaskNode* following = _first;
        while (following->timeStamp <= stamp)
            following = following->next;
        previous = following->previous;
    } else {
        while (previous && previous->timeStamp > stamp)
            previous = previous->previous;
    }
    taskNode->previous = previous;
    TaskNode*& link = previous ? previous->next : _first;
    taskNode->next = link;
    if (link)
        link->previous = taskNode;
    else
        _last = taskNode;
    link = taskNode;
    if (_taskCount == 1 && !_executionLoopInProgress && listener)
        listener->OnTimeLineTaskListBecomeNotEmpty();
}

void LevelRoundTimeLine::ExecuteNearestTasks()
{
    if (!_first)
        return;
    const int stamp = _first->timeStamp;
    const std::uint32_t generation = _clearGeneration;
    _executionLoopInProgress = true;
    TaskNode* node = _first;
    while (node) {
        TaskNode* next = node->next;
        Unlink(node);
        try {
            node->Execute();
        } catch (...) {
            // The loop ends here; without this the timeline would report a
            // running loop forever and the round could never come to rest.
            ReturnNode(node);
            if (generation == _clearGeneration)
                _executionLoopInProgress = false;
            throw;
        }
        ReturnNode(node);
        // The task cleared the timeline: `next` may be back in the pool or
        // reused; Clear has already ended the loop's state.
        if (generation != _clearGeneration)
            return;
        if (!next || next->timeStamp != stamp)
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
        ReturnNode(node);
    }
}

void LevelRoundTimeLine::CheckStateAllowed() const
{
    if (HasTasks())
        throw M3Exception(*this, "operation is not allowed now!");
}

void LevelRoundTimeLine::ReturnNode(TaskNode* node)
{
    node->ClearAction();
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
