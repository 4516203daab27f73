#pragma once

#include "Engines/Match3Core/Utils/M3OrderedMap.h"

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose cell objects ride on conveyor belts. The conveyor treats an
// element as opaque: it only hands back to its mech what the mech gave it.
class IConveyorMovingReactMech {
public:
    // New board cell -> the mech's element, in the order the belt moved them.
    using ElementsByCell = Match3Core::M3OrderedMap<BoardCell*, void*>;

    virtual ~IConveyorMovingReactMech() = default;
    // The mech's element at the cell that rides with the cell's content, or null.
    virtual void* GetConveyorMovableElementAtCell(BoardCell& cell) = 0;
    // At the end of a step, once per mech with exactly its moving elements
    // (maybe none): the mech places each element at its new cell.
    virtual void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) = 0;
    // At the end of a step, for every moving element before anything is
    // fixed anew: the mech takes its element out of the cell.
    virtual void UnfixElementInCellForConveyor(BoardCell& boardCell) = 0;
};

} // namespace Norvellan::Match3
