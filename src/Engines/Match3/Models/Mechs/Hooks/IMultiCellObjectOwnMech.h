#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IMultiCellObject;

// A mech whose objects span several cells; others ask it what covers a cell.
class IMultiCellObjectOwnMech {
public:
    virtual ~IMultiCellObjectOwnMech() = default;
    // The mech's object covering the cell, or null.
    virtual IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
