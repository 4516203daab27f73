#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCellSavedFields.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class IMultiCellObjectOwnMech;

// The hidden cells of a snapshot; the cells' flags are saved with the cells.
class HiddenCellsMechState : public Match3Core::BaseMechState {
public:
    std::vector<BoardCell*> cells;
};

// The twin of hollows and jam: whole cells hidden from load on, each flagged
// in its board cell, until the first real hit (weak ones too) reaches it. The
// hit stops there and uncovers the cell, and every hidden cell of the same
// multi-cell object with it; the cell's state is updated 1 ms later.
class HiddenCellsMech : public Match3Core::BaseApiMech<MechApi>,
                        public ICellHitReactMech,
                        public IWeakHitSenseMech,
                        public ITileHitAffectMech,
                        public ICellsHidingMech,
                        public ILollipopAffectMech,
                        public ISpreadableElementSpawnAffectMech,
                        public INearbyPosActionStableAffectMech,
                        public IBoostTileTriggerActionBlockMech,
                        public IHinderingMech,
                        public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    static constexpr int HIT_REACT_ORDER = -50;
    // From the uncovering of a cell to the update of its state.
    static constexpr int CELL_STATE_UPDATE_DELAY = 1;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override { _hiddenCells.clear(); }
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- Hits ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& hypoHit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return IsHidden(targetCell); }
    bool TestAllowsTileHit(Tile& tile) override;

    // ---- ICellsHidingMech ----
    Engine::Event<BoardCell&>& CellHideEvent() override { return _cellHideEvent; }
    Engine::Event<BoardCell&>& CellUnhideEvent() override { return _cellUnhideEvent; }
    std::vector<BoardCell*> EnumerateHiddenCells() override { return _hiddenCells; }

    // ---- Hidden cells refuse ----
    bool AllowsLollipopColorizationAtCell(BoardCell& lollipopCell) override { return !IsHidden(lollipopCell); }
    bool AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell) override { return !IsHidden(toCell); }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return IsHidden(cell1) || IsHidden(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return IsHidden(targetCell); }
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return IsHidden(cell); }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        MarkJetHitCellsForEdgeElementsRemoval(marker);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& /*cell*/) override { return false; }

    // The hidden cells on the border of the open area of the active page.
    void MarkJetHitCellsForEdgeElementsRemoval(IJetHitCellMarker& marker);

    bool IsHidden(const BoardCell& cell) const { return cell.*_flag; }
    // In level order; uncovered cells leave the list.
    const std::vector<BoardCell*>& HiddenCells() const { return _hiddenCells; }
    void UncoverCell(BoardCell& cell);

protected:
    explicit HiddenCellsMech(bool BoardCellSavedFields::*flag) : _flag(flag) {}

    // The level's hidden cells, in level order.
    virtual std::vector<Match3Core::GridCell> LevelCells(Match3Core::BaseLevel& level) = 0;
    // The element's own steps between clearing the flag and the unhide event.
    virtual void OnCellUncovered(BoardCell& cell) = 0;

private:
    bool BoardCellSavedFields::*_flag;
    std::vector<BoardCell*> _hiddenCells;
    std::vector<IMultiCellObjectOwnMech*> _multiCellObjectOwnMechs;
    Engine::Event<BoardCell&> _cellHideEvent;
    Engine::Event<BoardCell&> _cellUnhideEvent;
};

} // namespace Norvellan::Match3
