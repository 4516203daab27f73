#pragma once

namespace Norvellan::Match3 {

// What the mech API asks of the turn mech.
class ITurnMech {
public:
    virtual ~ITurnMech() = default;
    // Spends every turn left, with the finish rule's reaction.
    virtual void ForceSpendAllTurnsForDebug() = 0;
};

} // namespace Norvellan::Match3
