/*
 * Binds the shared hidden-cell rules to the hasHollow flag of the board cells and offers hollows
 * to other rules as hidden tile slots. Loading, hits and snapshots run in the base class, which
 * calls back for the cell list and for each uncovering.
 */
#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Hollow/HiddenCellsMech.h"
#include "Engines/Match3/Models/Mechs/Hollow/IHollowMechListener.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHidingMech.h"

namespace Norvellan::Match3 {

class HollowMechState final : public HiddenCellsMechState {};

// Hollow cells: hidden cells, tile slot and all, with no goal.
class HollowMech final : public HiddenCellsMech, public IHidingMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Hollow; }
    void Dispose() override
    {
        HiddenCellsMech::Dispose();
        EndListeners(listeners);
    }
    HollowMech() : HiddenCellsMech(&BoardCellSavedFields::hasHollow) {}

    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return std::make_unique<HollowMechState>(); }

    bool HidesTileSlotAtCell(BoardCell& cell) override { return IsHidden(cell); }
    // A slot comes free when its hollow goes, so the border hollows are the ones to mark.
    void MarkJetHitCellsForPossibleTileSlotUnhides(IJetHitCellMarker& marker) override
    {
        MarkJetHitCellsForEdgeElementsRemoval(marker);
    }

    bool HasHollowInCell(const BoardCell& cell) const { return IsHidden(cell); }
    // Uncovers this one cell without a hit; the spread to other cells of a multi-cell object
    // belongs to the hit reaction.
    void RemoveHollowAtCell(BoardCell& cell) { UncoverCell(cell); }

    // Raised for each uncovered cell.
    Engine::Event<BoardCell&> HollowCellRemoved;
    Engine::Observers<IHollowMechListener> listeners;

protected:
    std::vector<Match3Core::GridCell> LevelCells(Match3Core::BaseLevel& level) override;
    void OnCellUncovered(BoardCell& cell) override;
};

} // namespace Norvellan::Match3
