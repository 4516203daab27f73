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
    TaskNode* previous = _last;
    // A third of the tasks go last: the head is not read for them. Due
    // times lie in 0..MAX_TIME_STAMP: the differences fit an int.
    if (previous && previous->timeStamp > stamp) {
        if (stamp - _first->timeStamp < previous->timeStamp - stamp) {
            TaskNode* following = _first;
            while (following->timeStamp <= stamp)
                following = following->next;
            previous = following->previous;
        } else {
            do
                previous = previous->previous;
            while (previous && previous->timeStamp > stamp);
        }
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
    while (_first) {
        TaskNode* node = _first;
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
