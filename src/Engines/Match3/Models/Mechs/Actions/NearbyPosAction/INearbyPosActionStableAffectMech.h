#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose elements block swap gestures for as long as they stand.
class INearbyPosActionStableAffectMech {
public:
    virtual ~INearbyPosActionStableAffectMech() = default;
    // An element forbids moving a tile from cell1 to cell2.
    virtual bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) = 0;
    // No gesture may start at the cell.
    virtual bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
