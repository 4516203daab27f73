#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose element on a matched cell keeps that cell from sending weak
// hits to its neighbours.
class IMatchWeakHitAffectMech {
public:
    virtual ~IMatchWeakHitAffectMech() = default;
    virtual bool AllowsMatchWeakHitFromCell(BoardCell& fromCell) = 0;
};

} // namespace Norvellan::Match3
