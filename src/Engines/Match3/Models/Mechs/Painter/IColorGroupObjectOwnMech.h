#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IColorGroupObject;

// A mech that owns colour-group objects.
class IColorGroupObjectOwnMech {
public:
    virtual ~IColorGroupObjectOwnMech() = default;
    // The object covering the cell, or null.
    virtual IColorGroupObject* FindColorGroupObjectAtCell(BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
