#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that may take a swap gesture between two neighbouring cells. The
// nearby-position mech asks the reactors from the highest priority down; the
// first that accepts performs the action.
class INearbyPosActionReactMech {
public:
    virtual ~INearbyPosActionReactMech() = default;
    virtual int NearbyPosActionReactPriority() const = 0;
    // True: the mech has taken the action and started its effect.
    virtual bool TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) = 0;
};

} // namespace Norvellan::Match3
