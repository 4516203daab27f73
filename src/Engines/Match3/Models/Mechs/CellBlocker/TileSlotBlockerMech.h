#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"

namespace Norvellan::Match3 {

// A blocker that fills its cell in place of a tile (ice blocks,
// sculptures): occupying the tile slot makes the engine keep tiles, swaps
// and spreading out of the cell, and a page left behind removes it.
template <class TElement, TElement* BoardCellSavedFields::*SLOT>
class TileSlotBlockerMech : public CellBlockerMech<TElement, SLOT>, public ICellTileSlotOccupyMech {
    using Base = CellBlockerMech<TElement, SLOT>;

public:
    bool OccupiesCellTileSlot(BoardCell& cell) override { return this->HasElementAtCell(cell); }
    // The element goes whatever its level.
    void UnoccupyCellTileSlot(BoardCell& cell) override
    {
        if (TElement* element = this->GetElementAtCell(cell))
            this->DestroyElement(*element);
    }
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) override
    {
        this->_elements.MarkVisibleElementAt(marker, *this->api, *this, cell);
    }

protected:
    TileSlotBlockerMech(int goalPriority, bool weakHitsCount) : Base(goalPriority, weakHitsCount) {}
};

} // namespace Norvellan::Match3
