#pragma once

#include "CommonCore/Processes/Process.h"

#include <functional>
#include <memory>

namespace Norvellan::Core {

// Builds its inner process only when it is executed, runs it and completes with
// it. If the inner process is aborted on its own, the lazy process stays in
// progress until it is aborted itself.
class LazyProcess final : public Process {
public:
    // Returns the process to run; one with nothing to do returns
    // ProcessFactory::CreateEmpty(), never null (null throws std::invalid_argument).
    using CreationMethod = std::function<std::unique_ptr<Process>()>;

    explicit LazyProcess(CreationMethod innerProcessCreationMethod);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;
    float PerformGetInProgressRatio() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;

private:
    CreationMethod _innerProcessCreationMethod;
    // Kept until this process is destroyed, even after cleanup, so that whoever
    // the creation method told about it can still read it.
    std::unique_ptr<Process> _innerProcess;
    bool _innerDropped = false;
};

} // namespace Norvellan::Core
