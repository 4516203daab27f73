#pragma once

#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

// The ice-cream element's snapshot: the stands still standing and every
// stand's record by idx.
class IceCreamMechState final : public Match3Core::BaseMechState {
public:
    std::vector<IceCreamStand*> stands;
    std::vector<IceCreamStandState> standStatesByIdx;
};

} // namespace Norvellan::Match3
