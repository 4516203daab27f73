/*
 * Keeps the requirements of an item as plain pointers it does not own and works out readiness from
 * the live state of their processes.
 */
#include "CommonCore/Processes/ConditionalProcessItem.h"

#include "CommonCore/Processes/Process.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Core {

bool ConditionalProcessItem::TestIsReadyToExecute() const
{
    // Nothing is cached, so the answer can change between calls. An aborted requirement never
    // becomes Complete and holds this item back for good.
    return std::all_of(_requiredFinishedItems.begin(), _requiredFinishedItems.end(),
        [](const ConditionalProcessItem* item) { return item->Process().CurrentState() == Process::State::Complete; });
}

void ConditionalProcessItem::RemoveRequirementForDebug(const ConditionalProcessItem& item)
{
    // Matches by address and changes nothing if the item is not required.
    std::erase(_requiredFinishedItems, &item);
}

void ConditionalProcessItem::AddRequirement(IConditionalProcessItem& requiredFinishedItem)
{
    auto* item = dynamic_cast<ConditionalProcessItem*>(&requiredFinishedItem);
    if (!item)
        throw std::invalid_argument("A requirement must be an item of a conditional process");
    if (std::find(_requiredFinishedItems.begin(), _requiredFinishedItems.end(), item) == _requiredFinishedItems.end())
        _requiredFinishedItems.push_back(item);
}

} // namespace Norvellan::Core
