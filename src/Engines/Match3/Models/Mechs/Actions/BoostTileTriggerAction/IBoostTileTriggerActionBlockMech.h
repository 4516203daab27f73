#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose elements can forbid a double tap at a cell.
class IBoostTileTriggerActionBlockMech {
public:
    virtual ~IBoostTileTriggerActionBlockMech() = default;
    virtual bool TestBlocksBoostTrigger(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
