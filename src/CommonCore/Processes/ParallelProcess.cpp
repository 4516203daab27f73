#include "CommonCore/Processes/ParallelProcess.h"

#include <stdexcept>

namespace Norvellan::Core {

ParallelProcess::ParallelProcess(bool perfDebugEnabled, std::string debugTag)
    : CompositeProcess(perfDebugEnabled, std::move(debugTag), "P-Proc", "FF2288")
{
}

void ParallelProcess::SetMaxActiveItemCount(std::int32_t maxActiveItemCount)
{
    if (maxActiveItemCount < 1)
        throw std::invalid_argument("invalid maxActiveItemCount!");
    _maxActiveItemCount = maxActiveItemCount;
}

void ParallelProcess::PerformExecute()
{
    LogStart();
    StartItems();
}

void ParallelProcess::OnItemCompleted(ProcessItemBase& item)
{
    LogItemComplete(item, false);
    --_activeItemCount;
    StartItems();
}

void ParallelProcess::StartItems()
{
    auto alive = WatchLife();
    // A done callback arriving inside this loop (one item finishing another)
    // enters it again; the state check stops this level once the inner one has
    // completed the process, or an item has aborted it.
    while (static_cast<std::size_t>(_nextItemToExecIndex) < ListedItemCount()) {
        if (CurrentState() != State::InProgress || _activeItemCount >= _maxActiveItemCount)
            return;
        ProcessItemBase& item = ItemAt(static_cast<std::size_t>(_nextItemToExecIndex++));
        LogItemStart(item);
        ++_activeItemCount;
        ExecuteItem(item);
        if (alive.expired())
            return;
        switch (item.Process().CurrentState()) {
        case State::InProgress:
            break;
        case State::Complete:
            LogItemComplete(item, true);
            --_activeItemCount;
            break;
        case State::Aborted:
            // No further item starts now; another item's completion goes on.
            --_activeItemCount;
            return;
        case State::Standby:
            throw std::logic_error("something wrong...");
        }
    }
    if (CurrentState() != State::InProgress || _activeItemCount != 0)
        return;
    LogComplete();
    SetComplete();
}

std::vector<std::string> ParallelProcess::EnumerateDebugInfoExtraTextLines() const
{
    return RunningItemsDebugLines(false);
}

} // namespace Norvellan::Core
