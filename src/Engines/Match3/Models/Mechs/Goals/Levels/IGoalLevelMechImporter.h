#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How the goal level mech reads its goals from a block importer.
class IGoalLevelMechImporter {
public:
    virtual ~IGoalLevelMechImporter() = default;
    virtual std::vector<GoalLevelMech::Goal> EnumerateGoals() const = 0;
};

} // namespace Norvellan::Match3
