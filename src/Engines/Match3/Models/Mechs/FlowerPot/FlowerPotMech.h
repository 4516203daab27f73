#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/PotTile.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Shelf.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/TileReceiverMech.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class IFlowerPotMechListener;
class PotTileGenerationSource;

// Flower shelves (a slot a cell) and pot tiles of every colour. A pot that
// is matched or hit strongly sends its flower to the first empty slot of
// the next shelf in target order; a full shelf leaves, steps the goal and
// frees its cells. Shelves stop every hit on their cells. The generators
// make pots up to the slot count and the on-page limit.
class FlowerPotMech final : public TileReceiverMech<PotTile>,
                            public ITileOwnMech,
                            public IGoalProvideMech,
                            public IHinderingMech,
                            public IMultiCellObjectOwnMech,
                            public ICellHitReactMech,
                            public ICellLayerReportMech {
public:
    // From the landing that completes a shelf to its removal start.
    static constexpr int FLOWER_LANDING_DURATION = 767;
    static constexpr int SHELF_ELEMENT_REMOVAL_DURATION = 667;
    static constexpr int SHELF_ELEMENT_REMOVAL_DELTA_DELAY = 83;
    // From the end of the view's removal to the removal.
    static constexpr int REMOVAL_DELAY = 350;
    static constexpr int GOAL_PRIORITY = 1;

    FlowerPotMech();
    ~FlowerPotMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    PotTile& GetTileForGenerationSource(int colorId) { return _receiver.CreateTile(this, true, true, colorId); }
    // The view's removal of a shelf of that many slots.
    static int RemovalDuration(int slotCount)
    {
        return SHELF_ELEMENT_REMOVAL_DURATION + slotCount / 2 * SHELF_ELEMENT_REMOVAL_DELTA_DELAY;
    }

    // ---- ITileOwnMech: a sub id is a colour id ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& ownTile) override { return ownTile.ColorId(); }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    // ---- hits on shelf cells: stopped before the tile ----
    int HitReactOrder() const override { return 0; }
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& /*targetCell*/,
                                                      Hit& /*hypoHit*/) override
    {
        MarkHarvesting(marker);
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& /*targetCell*/) override { return false; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkHarvesting(marker); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- occupied cells ----
    void UnoccupyCellTileSlot(BoardCell& targetCell) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override;
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override;

    // A shelf's cell: 1 while its slot is empty, else 0.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    bool HasShelfAtCell(const BoardCell& cell) const;

    // Every live pot, in creation order.
    const std::vector<PotTile*>& Pots() const { return _receiver.tiles; }
    // The shelves still standing, in target order.
    const std::vector<Shelf*>& Shelves() const { return _shelves; }
    Goal* MainGoal() const { return _mainGoal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _receiver.CreationProgress(); }
    // Flowers sent against the slots empty after load, when the goal counts every shelf.
    const std::optional<Match3Core::M3CountRelation>& AccurateMainGoalProgress() const
    {
        return _accurateMainGoalProgress;
    }

    Engine::Observers<IFlowerPotMechListener> listeners;

private:
    bool HasBlockingObjectAtCell(const BoardCell& cell) const override { return HasShelfAtCell(cell); }
    void KillPot(PotTile& pot);
    Shelf::Slot* GetNextTargetSlot(bool onActivePageOnly) const;
    int GetFlowerTransferDuration(PotTile& potTile, const Shelf::Slot& targetSlot);
    void FinishFlowerTransferProcess(Shelf::Slot& slot);
    void FinishFlowerLandingProcessAndStartShelfRemoval(Shelf& shelf);
    void RemoveShelf(Shelf& shelf, bool forced);
    bool IsStanding(const Shelf& shelf) const;

    std::map<int, std::unique_ptr<PotTileGenerationSource>> _tileGenerationSourcesByColorId;
    // Every shelf of the level by idx; a state load may bring a removed one back.
    std::vector<std::unique_ptr<Shelf>> _levelShelves;
    std::vector<Shelf*> _shelves;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
