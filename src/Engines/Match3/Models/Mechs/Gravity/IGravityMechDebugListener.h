#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// An optional observer of the route graph, for debugging tools.
class IGravityMechDebugListener {
public:
    virtual ~IGravityMechDebugListener() = default;
    virtual void OnCellStopperStateChanged(BoardCell& cell, bool isStopper) = 0;
    virtual void OnRouteResolved() = 0;
};

} // namespace Norvellan::Match3
