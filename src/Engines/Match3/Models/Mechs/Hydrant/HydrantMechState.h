#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

// The hydrants' charges by idx; snapshots are taken at rest, so no strike or
// wave is running.
class HydrantMechState final : public Match3Core::BaseMechState {
public:
    struct HydrantState {
        int chargeCount = 0;
    };
    std::vector<HydrantState> hydrantStatesByIdx;
};

} // namespace Norvellan::Match3
