#pragma once

#include "CommonCore/Processes/CompositeProcess.h"

#include <string>

namespace Norvellan::Core {

// Runs its items one after another and completes when the last has completed.
// Items that complete inside their Execute are run in a loop, so a long chain
// of them does not deepen the stack. Items appended while it runs are run in
// their turn, if added before the last item has completed. An aborted item
// never reports completion: the serial process then waits at it until it is
// aborted itself.
class SerialProcess : public CompositeProcess<ProcessItem> {
public:
    // debugTag names the creator ("Class.Method") in the performance stamps.
    explicit SerialProcess(bool perfDebugEnabled = false, std::string debugTag = {});

protected:
    void PerformExecute() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;
    void OnItemCompleted(ProcessItemBase& item) override;

private:
    void RunItems();

    int _nextItemToExecIndex = 0;
};

} // namespace Norvellan::Core
