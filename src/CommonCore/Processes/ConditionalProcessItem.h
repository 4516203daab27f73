#pragma once

#include "CommonCore/Processes/ProcessItem.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Norvellan::Core {

// The handle of a conditional process's item: besides weight and tag, the
// items that must have completed before it starts.
class IConditionalProcessItem : public IProcessItem {
public:
    IConditionalProcessItem& SetWeight(float weight) override = 0;
    IConditionalProcessItem& SetDebugTag(std::string debugTag) override = 0;

    // Adds each item to the requirements; an item already required is not
    // added twice. Any conditional process's item may be named: readiness looks
    // only at the state of its process, so it must outlive this one's start.
    template <typename... TItems>
        requires(std::derived_from<TItems, IConditionalProcessItem> && ...)
    IConditionalProcessItem& AddRequirements(TItems&... requiredFinishedItems)
    {
        (AddRequirement(requiredFinishedItems), ...);
        return *this;
    }
    IConditionalProcessItem& AddRequirements(
        std::initializer_list<std::reference_wrapper<IConditionalProcessItem>> requiredFinishedItems)
    {
        for (IConditionalProcessItem& item : requiredFinishedItems)
            AddRequirement(item);
        return *this;
    }

protected:
    ~IConditionalProcessItem() = default;
    virtual void AddRequirement(IConditionalProcessItem& requiredFinishedItem) = 0;
};

class ConditionalProcessItem final : public BasicProcessItem<IConditionalProcessItem> {
public:
    using BasicProcessItem::BasicProcessItem;

    // True when the process of every required item is complete (so for an item
    // without requirements).
    bool TestIsReadyToExecute() const;
    void RemoveRequirementForDebug(const ConditionalProcessItem& item);
    // Without duplicates, in the order added.
    const std::vector<ConditionalProcessItem*>& RequiredFinishedItems() const { return _requiredFinishedItems; }

protected:
    // Throws std::invalid_argument for a handle that is not a conditional
    // process's item.
    void AddRequirement(IConditionalProcessItem& requiredFinishedItem) override;

private:
    std::vector<ConditionalProcessItem*> _requiredFinishedItems;
};

} // namespace Norvellan::Core
