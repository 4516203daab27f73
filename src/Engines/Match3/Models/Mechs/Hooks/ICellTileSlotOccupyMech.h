#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// A mech whose objects can take a cell's tile slot.
class ICellTileSlotOccupyMech {
public:
    virtual ~ICellTileSlotOccupyMech() = default;
    // The mech's object fills the cell in place of a tile.
    virtual bool OccupiesCellTileSlot(BoardCell& cell) = 0;
    // Removes that object, with the consequences the mech's rules give.
    virtual void UnoccupyCellTileSlot(BoardCell& cell) = 0;
    // Marks the jet targets whose hits would free the cell's tile slot.
    virtual void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
