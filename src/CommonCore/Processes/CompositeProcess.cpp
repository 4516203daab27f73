/*
 * Keeps the item list behind the composite processes and does the work they share on it. Derived
 * classes add items, start them through ExecuteItem and hear of later completions through
 * OnItemCompleted. Items leave the list without being destroyed, because callbacks and callers
 * still hold references to them.
 */
#include "CommonCore/Processes/CompositeProcess.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Core {

// The prefix and colour are stored as views, so their text must outlive the process; the debug tag
// is owned.
CompositeProcessBase::CompositeProcessBase(
    bool perfDebugEnabled, std::string debugTag, std::string_view perfPrefix, std::string_view perfColor)
    : _perfDebugEnabled(perfDebugEnabled), _debugTag(std::move(debugTag)), _perfPrefix(perfPrefix), _perfColor(perfColor)
{
}

CompositeProcessBase::~CompositeProcessBase() = default;

ProcessItemBase& CompositeProcessBase::AppendItem(std::unique_ptr<ProcessItemBase> item)
{
    if (_itemsDropped)
        throw std::logic_error("Items cannot be added to a process that has completed or been aborted");
    _items.push_back(std::move(item));
    return *_items.back();
}

void CompositeProcessBase::RemoveItem(const ProcessItemBase& item)
{
    if (_itemsDropped)
        return;
    auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& listed) { return listed.get() == &item; });
    if (it == _items.end())
        return;
    // Parked rather than destroyed, since the done callback made in ExecuteItem refers to the
    // item.
    _removedItems.push_back(std::move(*it));
    _items.erase(it);
}

void CompositeProcessBase::ExecuteItem(ProcessItemBase& item)
{
    Core::Process& process = item.Process();
    // Must be set before Execute: an item that finishes inside it then makes no callback, and the
    // caller has to check for that itself.
    process.skipExecutionCallbackIfCompletedInstantly = true;
    process.Execute([this, &item] { OnItemCompleted(item); });
}

void CompositeProcessBase::PerformCleanup()
{
    // Cleanup can run while an item is still inside its own SetComplete, so the items are only
    // hidden by the flag, which makes ListedItemCount answer 0.
    _itemsDropped = true;
}

void CompositeProcessBase::PerformProgressionAbort()
{
    // By index: a kill handler may append to the list. It may also destroy
    // this process, which then stops touching itself.
    auto alive = WatchLife();
    // The count is read again on each turn, so items appended by a kill handler are killed too.
    for (std::size_t i = 0; i < ListedItemCount(); ++i) {
        ItemBaseAt(i).Process().KillIfIncomplete();
        if (alive.expired())
            return;
    }
}

float CompositeProcessBase::PerformGetInProgressRatio()
{
    if (!_totalWeight) {
        float total = 0.0f;
        for (std::size_t i = 0; i < ListedItemCount(); ++i)
            total += ItemBaseAt(i).Weight;
        _totalWeight = total;
    }
    // Items that all weigh nothing cannot move the bar.
    if (*_totalWeight == 0.0f)
        return 0.0f;
    float done = 0.0f;
    for (std::size_t i = 0; i < ListedItemCount(); ++i) {
        ProcessItemBase& item = ItemBaseAt(i);
        done += item.Weight * item.Process().GetProgress();
    }
    // Weights 1, 1 and 0.01 with progress 1, 0.5 and 0 give 1.5 / 2.01, about 0.75.
    return done / *_totalWeight;
}

std::vector<std::string> CompositeProcessBase::RunningItemsDebugLines(bool firstOnly) const
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < ListedItemCount(); ++i) {
        const Core::Process& process = ItemBaseAt(i).Process();
        if (process.CurrentState() != State::InProgress)
            continue;
        for (std::string& line : process.EnumerateDebugInfoTextLines())
            lines.push_back(std::move(line));
        // Ends at the first running item, even if that one gave no lines.
        if (firstOnly)
            break;
    }
    return lines;
}

PerfStamp CompositeProcessBase::LogStamp(std::string_view message, const PerfStamp* sinceStamp) const
{
    // With prefix "P" and tag "boot", the start message reads "P (boot) start".
    std::string text(_perfPrefix);
    text += " (";
    text += _debugTag;
    text += ") ";
    text += message;
    return PerfDebugUtil::LogStamp(text, _perfColor, sinceStamp);
}

void CompositeProcessBase::LogStart()
{
    if (_perfDebugEnabled)
        _startStamp = LogStamp("start", nullptr);
}

void CompositeProcessBase::LogComplete()
{
    if (_perfDebugEnabled)
        LogStamp("complete", &_startStamp);
}

void CompositeProcessBase::LogItemStart(ProcessItemBase& item)
{
    if (_perfDebugEnabled)
        item.startStamp = LogStamp("Item (" + item.DebugTag + ") start", nullptr);
}

void CompositeProcessBase::LogItemComplete(ProcessItemBase& item, bool completedInsideExecute)
{
    // The start stamp lives in the item itself, so items running side by side do not mix up their
    // stamps.
    if (_perfDebugEnabled)
        LogStamp("Item (" + item.DebugTag + (completedInsideExecute ? ") sync-complete" : ") complete"), &item.startStamp);
}

} // namespace Norvellan::Core
