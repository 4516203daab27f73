#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

namespace {

// No-op tasks wait a few ms each: a busy board keeps a few dozen queued.
constexpr std::size_t NO_OP_TASK_RESERVE = 256;

} // namespace

LevelRoundTimeLine::LevelRoundTimeLine() : _taskNodePool(TASK_NODE_POOL_SIZE)
{
    _noOpStamps.reserve(NO_OP_TASK_RESERVE);
}

LevelRoundTimeLine::~LevelRoundTimeLine()
{
    Clear();
}

// Out of line: the message is built only on the fault path.
void LevelRoundTimeLine::ThrowDueTimeOutOfRange(int delay) const
{
    throw M3Exception(*this, "task time stamp is out of range!",
                      "passed time " + std::to_string(_passedTime) + ", delay " + std::to_string(delay));
}

void LevelRoundTimeLine::QueueNoOpStamp(int stamp)
{
    if (_noOpStamps.empty())
        _nearestNoOpStamp = stamp;
    _noOpStamps.push_back(stamp);
    ++_taskCount;
    if (_taskCount == 1 && !_executionLoopInProgress && listener)
        listener->OnTimeLineTaskListBecomeNotEmpty();
}

void LevelRoundTimeLine::DropNearestNoOpTask()
{
    --_taskCount;
    ++_noOpHead;
    if (_noOpHead == _noOpStamps.size()) {
        _noOpStamps.clear();
        _noOpHead = 0;
        _nearestNoOpStamp = NO_TASK_TIME_STAMP;
        return;
    }
    // A queue that never runs dry does not grow for ever.
    if (_noOpHead > 64 && _noOpHead * 2 > _noOpStamps.size()) {
        _noOpStamps.erase(_noOpStamps.begin(), _noOpStamps.begin() + static_cast<std::ptrdiff_t>(_noOpHead));
        _noOpHead = 0;
    }
    _nearestNoOpStamp = _noOpStamps[_noOpHead];
}

void LevelRoundTimeLine::AddTaskNode(TaskNode* taskNode)
{
    ++_taskCount;
    const int stamp = taskNode->timeStamp;
    // Behind the last queued task due no later than the new one. The walk
    // starts from the end whose due time is nearer: a short delay lands near
    // the head, and a queue scheduled in ascending order costs one step.
    TaskLink* previous = _tail.previous;
    // A third of the tasks go last (as into an empty queue: the head's stamp
    // is below theirs): the first task is not read for them. Due times lie in
    // 0..MAX_TIME_STAMP: the differences fit an int.
    if (previous->timeStamp > stamp) {
        if (stamp - _head.next->timeStamp < previous->timeStamp - stamp) {
            // Stops at a task at the latest: the last is due later.
            TaskLink* following = _head.next;
            while (following->timeStamp <= stamp)
                following = following->next;
            previous = following->previous;
        } else {
            // Stops at the head at the latest.
            do
                previous = previous->previous;
            while (previous->timeStamp > stamp);
        }
    }
    TaskLink* next = previous->next;
    taskNode->previous = previous;
    taskNode->next = next;
    next->previous = taskNode;
    previous->next = taskNode;
    if (_taskCount == 1 && !_executionLoopInProgress && listener)
        listener->OnTimeLineTaskListBecomeNotEmpty();
}

void LevelRoundTimeLine::EndLoopAfterFault(TaskNode* node, std::uint32_t generation)
{
    ReturnNode(node);
    if (generation == _clearGeneration)
        _executionLoopInProgress = false;
}

void LevelRoundTimeLine::Clear()
{
    ++_clearGeneration;
    _executionLoopInProgress = false;
    _passedTime = 0;
    while (_head.next != &_tail) {
        TaskNode* node = static_cast<TaskNode*>(_head.next);
        Unlink(node);
        ReturnNode(node);
    }
    _taskCount -= static_cast<int>(_noOpStamps.size() - _noOpHead);
    _noOpStamps.clear();
    _noOpHead = 0;
    _nearestNoOpStamp = NO_TASK_TIME_STAMP;
}

void LevelRoundTimeLine::CheckStateAllowed() const
{
    if (HasTasks())
        throw M3Exception(*this, "operation is not allowed now!");
}

void LevelRoundTimeLine::Unlink(TaskNode* node)
{
    node->previous->next = node->next;
    node->next->previous = node->previous;
    node->previous = nullptr;
    node->next = nullptr;
    --_taskCount;
}

} // namespace Norvellan::Match3Core
