#pragma once

#include "CommonCore/States/BaseState.h"

namespace Norvellan::Core {

// The state a machine starts in; does nothing.
class EmptyState final : public BaseState {
public:
    static constexpr const char* TYPE = "Empty";

    EmptyState() : BaseState(TYPE) {}

    void PerformEnter() override {}
    void PerformExit() override {}
};

} // namespace Norvellan::Core
