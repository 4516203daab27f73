#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose covers stop activity (matches, swaps) at a cell; every one must allow.
class IActivityAffectMech {
public:
    virtual ~IActivityAffectMech() = default;
    virtual bool AllowsActivityAtCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
