#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

namespace Norvellan::Match3 {

// The progression mech's snapshot: the current page.
class ProgressionMechState final : public Match3Core::BaseMechState {
public:
    int currentPageIndex = 0;
};

} // namespace Norvellan::Match3
