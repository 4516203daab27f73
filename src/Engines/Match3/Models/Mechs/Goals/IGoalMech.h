#pragma once

namespace Norvellan::Match3 {

class Goal;

// What the mech API asks of the goal mech.
class IGoalMech {
public:
    virtual ~IGoalMech() = default;
    // Tells the listener, then forces every round goal complete.
    virtual void ForceAllGoalsCompleteForDebug() = 0;
    // The one incomplete round goal when exactly one is left and it lacks
    // exactly one step; null otherwise.
    virtual Goal* TryFindLastGoalWithOneProgressStepLeft() = 0;
};

} // namespace Norvellan::Match3
