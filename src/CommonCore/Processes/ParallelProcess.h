#pragma once

#include "CommonCore/Processes/CompositeProcess.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Norvellan::Core {

// Starts its items in list order without waiting for them, up to a limit of
// items in progress at once, and completes when every item has completed. An
// item that is aborted never reports completion: the parallel process then
// stays in progress until it is aborted itself.
class ParallelProcess : public CompositeProcess<ProcessItem> {
public:
    // debugTag names the creator ("Class.Method") in the performance stamps.
    explicit ParallelProcess(bool perfDebugEnabled = false, std::string debugTag = {});

    // At least 1; below that throws std::invalid_argument "invalid
    // maxActiveItemCount!" and keeps the limit. No limit by default.
    void SetMaxActiveItemCount(std::int32_t maxActiveItemCount);

protected:
    void PerformExecute() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;
    void OnItemCompleted(ProcessItemBase& item) override;

private:
    void StartItems();

    std::int32_t _maxActiveItemCount = std::numeric_limits<std::int32_t>::max();
    std::int32_t _nextItemToExecIndex = 0;
    std::int32_t _activeItemCount = 0;
};

} // namespace Norvellan::Core
