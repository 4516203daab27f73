#pragma once

#include "Engines/Match3/Models/Mechs/Safe/Safe.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

// The safe element's snapshot: the safes still standing and every safe's
// record by idx.
class SafeMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Safe*> safes;
    std::vector<SafeState> safeStatesByIdx;
};

} // namespace Norvellan::Match3
