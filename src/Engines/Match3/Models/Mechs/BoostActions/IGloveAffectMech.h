#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can keep the glove from swapping at a cell; the glove swaps
// only where every implementer allows.
class IGloveAffectMech {
public:
    virtual ~IGloveAffectMech() = default;
    virtual bool AllowsGloveSwapAtCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
