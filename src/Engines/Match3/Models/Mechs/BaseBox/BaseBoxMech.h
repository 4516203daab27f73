#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBox.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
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
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileSpawnAtStartAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class Hit;
class IBaseBoxMechListener;
class IRobotMech;

// The rules the box and the colour box share. A box shuts its cell: no tile
// moves in or out, none is spawned, fixed, shuffled, glove-swapped or
// coloured there, kites, parquet and spreading stop at it, and every hit on
// the cell ends at the box. Each accepted hit takes a level; at level 1 the
// box goes and the tile it hid at post-load comes back 1 ms later (at once
// for a robot). The elements differ in their box object, the hits they accept
// and their cell slot.
class BaseBoxMech : public Match3Core::BaseApiMech<MechApi>,
                    public ITileSpawnOrReplaceAffectMech,
                    public IHinderingMech,
                    public IGravityRouteAffectMech,
                    public IFixTilesInCellAffectMech,
                    public INearbyPosActionStableAffectMech,
                    public ISimpleTileSpawnAtStartAffectMech,
                    public IShuffleAffectMech,
                    public ICellHitReactMech,
                    public IWeakHitSenseMech,
                    public IGoalProvideMech,
                    public IConveyorMovingReactMech,
                    public IRobotReactMech,
                    public IGloveAffectMech,
                    public ILollipopAffectMech,
                    public ISpreadableElementSpawnAffectMech,
                    public IParquetPassageAffectMech,
                    public IKiteLiftAffectMech,
                    public HiddenTileGeneratingMech,
                    public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    static constexpr int HIT_REACT_ORDER = -10;
    static constexpr int GOAL_PRIORITY = 6;
    // A destroyed box's cell stays locked this long.
    static constexpr int DESTROY_LOCK_TIME = 450;
    // The hidden tile comes back this long after the box goes.
    static constexpr int REVEAL_DELAY = 1;

    ~BaseBoxMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    // Waits for the simple tiles and the bubbles, then hides the boxes' tiles.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override
    {
        return !HasBoxAtCell(cell) && !cell.boxTileRevealInProgress;
    }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HasBoxAtCell(cell); }
    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType /*routeType*/) override
    {
        return !HasBoxAtCell(toCell) && !HasBoxAtCell(fromCell);
    }
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !HasBoxAtCell(toCell); }
    // A page switch leaves the cell behind: the box goes whatever its level.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !HasBoxAtCell(targetCell); }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return HasBoxAtCell(cell1) || HasBoxAtCell(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return HasBoxAtCell(targetCell); }
    bool AllowsSimpleTileSpawnAtStart(BoardCell& spawnCell) override { return !HasBoxAtCell(spawnCell); }
    bool AllowsShuffleForTile(Tile& targetTile) override
    {
        return !targetTile.fixedCell || !HasBoxAtCell(*targetTile.fixedCell);
    }

    // ---- ICellHitReactMech: every hit on a box's cell ends at the box ----
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& hypoHit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasBoxAtCell(targetCell); }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- IConveyorMovingReactMech: level and hidden tile ride along ----
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override { return GetBoxAtCell(cell); }
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override;
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override;

    // A robot waits while a tile is on its way back into the cell.
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        return !toCell.boxTileRevealInProgress;
    }
    bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;

    bool AllowsGloveSwapAtCell(BoardCell& cell) override { return !HasBoxAtCell(cell); }
    bool AllowsLollipopColorizationAtCell(BoardCell& lollipopCell) override { return !HasBoxAtCell(lollipopCell); }
    bool AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell) override
    {
        return !HasBoxAtCell(toCell);
    }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasBoxAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !HasBoxAtCell(fromCell) && !HasBoxAtCell(toCell);
    }
    bool AllowsKiteLifting(BoardCell& fromCell) override { return !HasBoxAtCell(fromCell); }

    // The element's own part.
    virtual bool HasBoxAtCell(const BoardCell& cell) const = 0;
    virtual BaseBox* GetBoxAtCell(const BoardCell& cell) const = 0;

    // Level order after loading; a box a conveyor moved comes last.
    const std::vector<BaseBox*>& Boxes() const { return _boxes; }

    Engine::Observers<IBaseBoxMechListener> listeners;

protected:
    BaseBoxMech() = default;

    virtual std::unique_ptr<BaseBox> CreateBox(const BaseBoxLevelMech::BaseBox& srcBox, BoardCell& cell, int idx) = 0;
    virtual bool TestHitAllowed(const Hit& hit, const BaseBox& targetBox) const = 0;
    virtual void SetBoxAtCell(BoardCell& cell, BaseBox* box) = 0;
    std::vector<HiddenTile> HiddenTiles() const override;
    void MarkJetHitCellsForHiddenTiles(IJetHitCellMarker& marker) override;

private:
    void DamageBox(BaseBox& box);
    void DestroyBox(BaseBox& box, bool forRobot);
    void RevealTileInCell(BaseBox& box, bool ignoreFixTileNotification);
    void MarkBoxCell(IJetHitCellMarker& marker, BaseBox& box);
    void MarkVisibleBoxes(IJetHitCellMarker& marker);

    // By idx: the boxes of the level, on the board or gone.
    std::vector<std::unique_ptr<BaseBox>> _allBoxes;
    std::vector<BaseBox*> _boxes;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    GoalMech* _goalMech = nullptr;
    IRobotMech* _robotMech = nullptr;
};

} // namespace Norvellan::Match3
