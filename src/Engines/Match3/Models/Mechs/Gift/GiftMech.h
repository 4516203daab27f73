#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/Combo/IColorBombAndBoostTileProtectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/HiddenTileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopAffectMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchWeakHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileSpawnAtStartAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class IGiftMechListener;

// Gifts: blockers of level 1 to 4 that may carry a flower. Every hit on the
// cell, weak or strong, takes a level and rechecks the match there; at
// level 1 a hit removes the gift and collects its flower. From level 3 on a
// gift hides its cell's tile, which comes back as it drops to 2; at 1 or 2
// the tile stays, held in place, and may match, but its match hit lands on
// the gift. Before the round starts, candidate gifts chosen at random get
// flowers until every goal of the element can be met.
class GiftMech final : public Match3Core::BaseApiMech<MechApi>,
                       public ICellHitReactMech,
                       public IGravityRouteAffectMech,
                       public IFixTilesInCellAffectMech,
                       public IWeakHitSenseMech,
                       public IShuffleAffectMech,
                       public ITileSpawnOrReplaceAffectMech,
                       public IConveyorMovingReactMech,
                       public IBoostTileTriggerActionBlockMech,
                       public IColorBombAndBoostTileProtectMech,
                       public IGoalProvideMech,
                       public ISimpleTileSpawnAtStartAffectMech,
                       public IRobotReactMech,
                       public IGloveAffectMech,
                       public ILollipopAffectMech,
                       public ISpreadableElementSpawnAffectMech,
                       public INearbyPosActionStableAffectMech,
                       public IParquetPassageAffectMech,
                       public IHinderingMech,
                       public IKiteLiftAffectMech,
                       public IMatchWeakHitAffectMech,
                       public HiddenTileGeneratingMech,
                       public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Gift; }

    using CellMap = Match3Core::M3OrderedMap<BoardCell*, BoardCell*>;

    static constexpr int START_ORDER = -20;
    static constexpr int HIT_REACT_ORDER = -10;
    static constexpr int GOAL_PRIORITY = 3;

    ~GiftMech() override;

    int StartOrder() const override { return START_ORDER; }

    void Load(Match3Core::BaseLevel& level) override;
    // First gives the extra flowers; then waits for the simple tiles and the
    // bubbles and hides the tiles of gifts of level 3 and more.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& hypoHit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasGiftAtCell(targetCell); }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType /*routeType*/) override
    {
        return !HasGiftAtCell(fromCell) && !HasGiftAtCell(toCell);
    }
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !HasGiftAtCell(toCell); }
    // A page switch leaves the cell behind: the gift goes whatever its level.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !HasGiftAtCell(targetCell); }
    bool AllowsShuffleForTile(Tile& targetTile) override
    {
        return !targetTile.fixedCell || !HasGiftAtCell(*targetTile.fixedCell);
    }
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !HasGiftAtCell(cell); }

    // ---- IConveyorMovingReactMech: level, flower and hidden tile ride along ----
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override { return cell.gift; }
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override;
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override;

    // A booster inside a gift cannot be tapped.
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return HasGiftAtCell(cell); }
    bool TestAllowPostComboHitToBoostCell(BoardCell& cell) override { return !HasGiftAtCell(cell); }

    // ---- IGoalProvideMech: collected flowers ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    // A flowered gift gets no start tile.
    bool AllowsSimpleTileSpawnAtStart(BoardCell& spawnCell) override
    {
        return !spawnCell.gift || !spawnCell.gift->hasFlower;
    }
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsGloveSwapAtCell(BoardCell& cell) override { return !HasGiftAtCell(cell); }
    bool AllowsLollipopColorizationAtCell(BoardCell& lollipopCell) override { return !HasGiftAtCell(lollipopCell); }
    bool AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        return !HasGiftAtCell(toCell);
    }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return HasGiftAtCell(cell1) || HasGiftAtCell(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return HasGiftAtCell(targetCell); }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasGiftAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HasGiftAtCell(cell); }
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !HasGiftAtCell(fromCell) && !HasGiftAtCell(toCell);
    }
    bool AllowsKiteLifting(BoardCell& fromCell) override { return !HasGiftAtCell(fromCell); }
    // A matched tile inside a gift sends no weak hits to its neighbours.
    bool AllowsMatchWeakHitFromCell(BoardCell& fromCell) override { return !HasGiftAtCell(fromCell); }

    bool HasGiftAtCell(const BoardCell& cell) const { return cell.gift != nullptr; }
    // Level order after loading; a gift a conveyor moved comes last.
    const std::vector<Gift*>& Gifts() const { return _gifts; }
    const Goal* MainGoal() const { return _mainGoal; }
    // The candidates have their flowers; the simple tiles' start fill waits for it.
    bool IsFlowersGenerated() const { return _isFlowersGenerated; }

    // Old cell -> new cell of every gift a conveyor step moved.
    Engine::Event<const CellMap&> ElementsMovedToCells;
    Engine::Observers<IGiftMechListener> listeners;

protected:
    std::vector<HiddenTile> HiddenTiles() const override;
    void MarkJetHitCellsForHiddenTiles(IJetHitCellMarker& marker) override;

private:
    int TryGenerateExtraFlowers();
    int FlowerCount() const;
    void DamageGift(BoardCell& cell, bool destroy, bool forRobot);
    void RevealTileInCell(Gift& gift, bool ignoreFixTileNotification);
    void MarkGiftCell(IJetHitCellMarker& marker, BoardCell& cell, int hitCount);

    // By idx: the gifts of the level, on the board or gone.
    std::vector<std::unique_ptr<Gift>> _allGifts;
    std::vector<Gift*> _gifts;
    std::vector<BoardCell*> _flowerMarkCells;
    bool _isFlowersGenerated = false;
    const Goal* _mainGoal = nullptr;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    GoalMech* _goalMech = nullptr;
};

} // namespace Norvellan::Match3
