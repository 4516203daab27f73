#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"

#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

namespace {

// No-op tasks wait a few ms each: a busy board keeps a few dozen queued.
constexpr std::size_t NO_OP_TASK_RESERVE = 256;

// Delays below it are walked to from the head, the others from the tail.
constexpr int SHORT_DELAY_LIMIT = 50;

// Development builds walk from both ends and fault where they disagree.
constexpr bool CROSS_CHECK_INSERT_WALKS = Match3Core::CROSS_CHECKS;

using TaskLink = LevelRoundTimeLine::TaskLink;

// The last link due no later than the stamp, walking on from the first task;
// stops at the tail at the latest.
TaskLink* LastDueNoLaterFromHead(TaskLink* first, int stamp)
{
    while (first->timeStamp <= stamp)
        first = first->next;
    return first->previous;
}

// The same, walking back from the last task, which is due later; stops at the
// head at the latest.
TaskLink* LastDueNoLaterFromTail(TaskLink* last, int stamp)
{
    do
        last = last->previous;
    while (last->timeStamp > stamp);
    return last;
}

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
    // Behind the last queued task due no later than the new one. A third of
    // the tasks go last (as into an empty queue: the head's stamp is below
    // theirs): the first task is not read for them.
    TaskLink* previous = _tail.previous;
    if (previous->timeStamp > stamp) {
        // Most queued tasks are due within a few dozen ms, a few far later:
        // a short delay lands among the first, a long one behind them, near
        // the tail however far off its stamp is. Both walks find the same
        // place; the delay picks the shorter one far more often than the
        // stamps at the ends would.
        TaskLink* const last = previous;
        previous = stamp - _passedTime < SHORT_DELAY_LIMIT ? LastDueNoLaterFromHead(_head.next, stamp)
                                                           : LastDueNoLaterFromTail(last, stamp);
        if constexpr (CROSS_CHECK_INSERT_WALKS) {
            if (LastDueNoLaterFromHead(_head.next, stamp) != LastDueNoLaterFromTail(last, stamp))
                throw M3Exception(*this, "the queue is out of order: its walks from the two ends disagree!",
                                  "stamp " + std::to_string(stamp) + ", passed time " + std::to_string(_passedTime));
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
