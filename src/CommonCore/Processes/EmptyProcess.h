#pragma once

#include "CommonCore/Processes/Process.h"

namespace Norvellan::Core {

// A step with nothing to do: completes inside Execute.
class EmptyProcess final : public Process {
protected:
    void PerformExecute() override { SetComplete(); }
    void PerformCleanup() override {}
};

} // namespace Norvellan::Core
