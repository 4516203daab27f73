/*
 * Walks the item list in order and starts whatever is ready, repeating the walk as long as it
 * finished something on the spot. A walk runs when the process starts and again after each later
 * item completion. No queue of waiting items is kept: the state of an item's process tells whether
 * it is waiting, running or done. The process completes at the end of a walk that found every item
 * complete, so an empty list completes at once.
 */
#include "CommonCore/Processes/ConditionalProcess.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Core {

ConditionalProcess::ConditionalProcess(bool perfDebugEnabled, std::string debugTag)
    : CompositeProcess(perfDebugEnabled, std::move(debugTag), "C-Proc", "FF4444")
{
}

void ConditionalProcess::PerformExecute()
{
    LogStart();
    RunPasses();
}

void ConditionalProcess::OnItemCompleted(ProcessItemBase& item)
{
    LogItemComplete(item, false);
    RunPasses();
}

void ConditionalProcess::RunPasses()
{
    // Starting an item runs outside code that may destroy this process, so the token is tested
    // before a member is touched again.
    auto alive = WatchLife();
    for (;;) {
        bool completedInPass = false;
        bool allComplete = true;
        // Readiness is tested when the walk reaches an item, so an item whose
        // last requirement completed earlier in this walk starts in it. The
        // state check ends the walk once an item has completed or aborted this
        // process (a done callback arriving inside the walk runs a pass itself).
        for (std::size_t i = 0; i < ListedItemCount(); ++i) {
            if (CurrentState() != State::InProgress)
                return;
            Item& item = ItemAt(i);
            Core::Process& process = item.Process();
            // The Standby test keeps a running or finished item from being started again, which
            // Execute would answer with an exception.
            if (process.CurrentState() == State::Standby && item.TestIsReadyToExecute()) {
                LogItemStart(item);
                ExecuteItem(item);
                if (alive.expired())
                    return;
                if (process.CurrentState() == State::Complete) {
                    LogItemComplete(item, true);
                    completedInPass = true;
                }
            }
            // Tested after the start above, so an item that finished instantly counts as complete
            // in this same walk.
            if (process.CurrentState() != State::Complete)
                allComplete = false;
        }
        if (CurrentState() != State::InProgress)
            return;
        if (allComplete) {
            LogComplete();
            SetComplete();
            return;
        }
        // Another walk helps only if something finished in this one. With the list B, A where B
        // requires A, the first walk skips B and completes A, and the second starts B. Otherwise
        // the next walk comes from OnItemCompleted.
        if (!completedInPass)
            return;
    }
}

void ConditionalProcess::DisableItemForDebug(IItem& targetItem)
{
    auto* found = dynamic_cast<Item*>(&targetItem);
    if (!found)
        throw std::invalid_argument("DisableItemForDebug: not an item of a conditional process");
    Item& target = *found;
    // The item has to survive its removal from the list, because its requirements and its process
    // are still used below.
    RemoveItem(target);
    for (std::size_t i = 0; i < ListedItemCount(); ++i) {
        Item& item = ItemAt(i);
        const auto& required = item.RequiredFinishedItems();
        if (std::find(required.begin(), required.end(), &target) == required.end())
            continue;
        item.RemoveRequirementForDebug(target);
        // If C requires B and B requires A, disabling B leaves C requiring A. Requirements C
        // already has are not doubled.
        for (ConditionalProcessItem* inherited : target.RequiredFinishedItems())
            item.AddRequirements(*inherited);
    }
    target.Process().KillIfIncomplete();
}

std::vector<std::string> ConditionalProcess::EnumerateDebugInfoExtraTextLines() const
{
    return RunningItemsDebugLines(false);
}

std::vector<std::string> ConditionalProcess::IncompleteItemTags() const
{
    std::vector<std::string> tags;
    for (std::size_t i = 0; i < ListedItemCount(); ++i) {
        const ProcessItemBase& item = ItemBaseAt(i);
        // Aborted items are listed too, since only Complete is left out.
        if (item.Process().CurrentState() != State::Complete)
            tags.push_back(item.DebugTag.empty() ? "#" + std::to_string(i + 1) : item.DebugTag);
    }
    return tags;
}

} // namespace Norvellan::Core
