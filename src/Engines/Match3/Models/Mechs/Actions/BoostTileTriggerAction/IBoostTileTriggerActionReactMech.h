#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that may take a double tap at a cell (a booster mech firing its
// tile). Asked from the highest priority down; the first that accepts performs it.
class IBoostTileTriggerActionReactMech {
public:
    virtual ~IBoostTileTriggerActionReactMech() = default;
    virtual int BoostTriggerActionReactPriority() const = 0;
    virtual bool TryPerformBoostTriggerAction(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
