#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Engines/Match3/Models/Mechs/Aquarium/FishFoodTile.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/TileReceiverMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class FishFoodTileGenerationSource;
class GoalMech;
class HitMech;
class IAquariumMechListener;

// Aquariums of 2x2 cells with counters, and fish food among the tiles. Any
// real hit on fish food (a match beside it too) sends it flying into the
// next aquarium in target order; a landing lowers the counter and steps the
// goal; a complete aquarium leaves and frees its cells. The generators make
// fish food up to the counters' sum and the on-page limit.
class AquariumMech final : public TileReceiverMech<FishFoodTile>,
                           public ITileOwnMech,
                           public IGoalProvideMech,
                           public IHinderingMech,
                           public IWeakHitSenseMech,
                           public IMultiCellObjectOwnMech,
                           public ICellLayerReportMech {
public:
    static constexpr int TRANSFERRING_EXTRA_DELAY = 1000;
    // From the landing that completes an aquarium to its removal start, and
    // from there to the removal.
    static constexpr int REMOVAL_START_DELAY = 1515;
    static constexpr int REMOVAL_DELAY = 350;
    static constexpr int GOAL_PRIORITY = 1;

    AquariumMech();
    ~AquariumMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    FishFoodTile& GetTileForGenerationSource() { return CreateTile(); }
    // Duration of a flight to the aquarium; one draw of the round's randomizer.
    int GetFishFoodTransferDuration(FishFoodTile& fishFood, const Aquarium& targetAquarium);

    // ---- ITileOwnMech ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& /*ownTile*/) override { return 1; }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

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
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override { return FindAquariumAtCell(cell); }

    // An aquarium's cell: its counter.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    bool HasAquariumAtCell(const BoardCell& cell) const;
    Aquarium* FindAquariumAtCell(const BoardCell& cell) const;

    // Every live fish food, in creation order.
    const std::vector<FishFoodTile*>& FishFoods() const { return _receiver.tiles; }
    // The aquariums still standing, in target order.
    const std::vector<Aquarium*>& Aquariums() const { return _aquariums; }
    Goal* MainGoal() const { return _mainGoal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _receiver.CreationProgress(); }

    Engine::Observers<IAquariumMechListener> listeners;

private:
    bool HasBlockingObjectAtCell(const BoardCell& cell) const override { return HasAquariumAtCell(cell); }
    FishFoodTile& CreateTile();
    void KillFishFood(FishFoodTile& fishFood);
    Aquarium* GetNextTargetAquarium(bool onActivePageOnly) const;
    void FinishFishFoodTransferProcess(int fishFoodId, Aquarium& aquarium);
    void FinishFishFoodLandingProcessAndStartAquariumRemoval(Aquarium& aquarium);
    void RemoveAquarium(Aquarium& aquarium, bool forced);
    bool IsStanding(const Aquarium& aquarium) const;

    std::unique_ptr<FishFoodTileGenerationSource> _tileGenerationSource;
    // Every aquarium of the level by idx; a state load may bring a removed one back.
    std::vector<std::unique_ptr<Aquarium>> _levelAquariums;
    std::vector<Aquarium*> _aquariums;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
