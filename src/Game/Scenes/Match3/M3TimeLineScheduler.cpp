#include "Game/Scenes/Match3/M3TimeLineScheduler.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
M3TimeLineScheduler* g_timeLineScheduler = nullptr;
}

M3TimeLineScheduler::M3TimeLineScheduler()
    : _taskNodePool(INITIAL_TASK_NODE_COUNT)
{
    g_timeLineScheduler = this;
}

M3TimeLineScheduler::~M3TimeLineScheduler()
{
    Dispose();
}

M3TimeLineScheduler* M3TimeLineScheduler::Instance()
{
    return g_timeLineScheduler;
}

void M3TimeLineScheduler::AddAction(double delayInSec, Action action)
{
    if (!_isActive)
        throw std::logic_error("scheduler is not active!");
    if (delayInSec <= 0.0) {
        action();
        return;
    }
    if (_taskNodePool.empty())
        _taskNodePool.emplace_back();
    const double timeStamp = _totalPassedTime + delayInSec;
    // After the last task whose stamp is not above the new one, scanning
    // from the back: most tasks are due later than those already waiting.
    auto position = _tasks.end();
    while (position != _tasks.begin()) {
        auto previous = std::prev(position);
        if (previous->timeStamp <= timeStamp)
            break;
        position = previous;
    }
    auto node = _taskNodePool.begin();
    node->timeStamp = timeStamp;
    node->action = std::move(action);
    _tasks.splice(position, _taskNodePool, node);
}

void M3TimeLineScheduler::Update(double totalPassedTime)
{
    _totalPassedTime = totalPassedTime;
    while (!_tasks.empty() && _tasks.front().timeStamp <= _totalPassedTime) {
        auto node = _tasks.begin();
        _taskNodePool.splice(_taskNodePool.begin(), _tasks, node);
        // The node is off the pending list before the action runs, so the
        // action may add tasks; its action is moved out so that a task added
        // from inside cannot take this node while it still runs.
        Action action = std::move(node->action);
        node->action = nullptr;
        action();
    }
}

void M3TimeLineScheduler::Activate()
{
    if (_isActive)
        throw std::logic_error("already active!");
    _isActive = true;
}

void M3TimeLineScheduler::ClearAndDeactivate()
{
    if (!_isActive)
        throw std::logic_error("already inactive!");
    _isActive = false;
    _totalPassedTime = 0.0;
    while (!_tasks.empty()) {
        _tasks.front().action = nullptr;
        _taskNodePool.splice(_taskNodePool.begin(), _tasks, _tasks.begin());
    }
}

void M3TimeLineScheduler::Dispose()
{
    if (g_timeLineScheduler == this)
        g_timeLineScheduler = nullptr;
}

} // namespace Norvellan::Game
