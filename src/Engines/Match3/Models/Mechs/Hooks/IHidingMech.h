#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// A mech whose covers hide tile slots (blanket, hollow, wallpaper).
class IHidingMech {
public:
    virtual ~IHidingMech() = default;
    // True: the cell's tile slot is hidden from view.
    virtual bool HidesTileSlotAtCell(BoardCell& cell) = 0;
    // Marks the jet targets whose hits may unhide tile slots.
    virtual void MarkJetHitCellsForPossibleTileSlotUnhides(IJetHitCellMarker& marker) = 0;
};

} // namespace Norvellan::Match3
