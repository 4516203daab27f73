#pragma once

#include "CommonCore/Processes/CompositeProcess.h"
#include "CommonCore/Processes/ConditionalProcessItem.h"

#include <string>
#include <vector>

namespace Norvellan::Core {

// Runs each item as soon as every item it requires has completed; items that
// become ready together start in list order. Completes when every item has.
// A graph that cannot finish (a cycle, a requirement on an item that is never
// run or that was aborted) is not reported: the process stays in progress
// until it is aborted.
class ConditionalProcess : public CompositeProcess<ConditionalProcessItem> {
public:
    // debugTag names the creator ("Class.Method") in the performance stamps.
    explicit ConditionalProcess(bool perfDebugEnabled = false, std::string debugTag = {});

    // Debugging aid: takes the item out of the graph (items that required it
    // now require what it required) and aborts its process.
    void DisableItemForDebug(IItem& targetItem);
    // The debug tags of the items not yet complete, in list order ("#N" for
    // an untagged item, N from 1); empty once the process has completed.
    std::vector<std::string> IncompleteItemTags() const;

protected:
    void PerformExecute() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;
    void OnItemCompleted(ProcessItemBase& item) override;

private:
    void RunPasses();
};

} // namespace Norvellan::Core
