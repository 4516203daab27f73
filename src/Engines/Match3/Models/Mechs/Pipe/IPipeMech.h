#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// What the mech API asks of the pipe mech.
class IPipeMech {
public:
    virtual ~IPipeMech() = default;
    // Spreads a route change to the cells along the pipes.
    virtual void OnGravityRouteAffected(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
