#pragma once

#include "Engines/Match3/Models/Mechs/Goals/GoalState.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

// The goal mech's record: one entry per goal, in the order of AllGoals.
class GoalMechState final : public Match3Core::BaseMechState {
public:
    std::vector<GoalState> goals;
};

} // namespace Norvellan::Match3
