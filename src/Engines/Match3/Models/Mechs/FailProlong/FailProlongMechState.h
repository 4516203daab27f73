#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

namespace Norvellan::Match3 {

// A pending request is not saved: snapshots are taken at rest only.
class FailProlongMechState final : public Match3Core::BaseMechState {
public:
    int failCount = 0;
};

} // namespace Norvellan::Match3
