#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Core {

SerialProcess::SerialProcess(bool perfDebugEnabled, std::string debugTag)
    : CompositeProcess(perfDebugEnabled, std::move(debugTag), "S-Proc", "FF8822")
{
}

void SerialProcess::PerformExecute()
{
    LogStart();
    RunItems();
}

void SerialProcess::OnItemCompleted(ProcessItemBase& item)
{
    LogItemComplete(item, false);
    RunItems();
}

void SerialProcess::RunItems()
{
    auto alive = WatchLife();
    // The count is read on every pass: running items may append more. The state
    // check stops the loop when an item completed or aborted this process.
    while (CurrentState() == State::InProgress && static_cast<std::size_t>(_nextItemToExecIndex) < ListedItemCount()) {
        ProcessItemBase& item = ItemAt(static_cast<std::size_t>(_nextItemToExecIndex++));
        LogItemStart(item);
        ExecuteItem(item);
        if (alive.expired())
            return;
        // Still running: its done callback goes on. Aborted: no callback comes.
        if (item.Process().CurrentState() != State::Complete)
            return;
        LogItemComplete(item, true);
    }
    if (CurrentState() != State::InProgress)
        return;
    LogComplete();
    SetComplete();
}

std::vector<std::string> SerialProcess::EnumerateDebugInfoExtraTextLines() const
{
    return RunningItemsDebugLines(true);
}

} // namespace Norvellan::Core
