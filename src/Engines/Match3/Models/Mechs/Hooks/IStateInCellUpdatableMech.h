#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// Brings its own state at a cell up to date after the cell changed.
class IStateInCellUpdatableMech {
public:
    virtual ~IStateInCellUpdatableMech() = default;
    // A null cell is ignored.
    virtual void UpdateStateInCell(BoardCell* cell) = 0;
};

} // namespace Norvellan::Match3
