#pragma once

#include "Engines/Match3Core/Models/Mechs/IMech.h"

namespace Norvellan::Match3 {

class Goal;

// A mech that goals report to: the goal mech for the round goals, an element
// for its special goals.
class IGoalDestinationMech : public virtual Match3Core::IMech {
public:
    // Called by the goal whenever its progress, lock or completion changes.
    virtual void OnGoalProgressChanged(Goal& changedGoal) = 0;
};

} // namespace Norvellan::Match3
