#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hit/IDirectionHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IActivityAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class IMultiCellObjectOwnMech;

// What blankets and wallpapers share: covers (TCover, a Cover) over
// rectangles of cells that hide and freeze everything under them, refuse
// every passage and every hit, and go row by row from the top. The element
// says what links a cell to its cover, how a cover is marked for jets and
// what its removal tells.
template <class TCover>
class CoverMech : public Match3Core::BaseApiMech<MechApi>,
                  public IFixTilesInCellAffectMech,
                  public IGravityRouteAffectMech,
                  public IGoalProvideMech,
                  public IBoostTileTriggerActionBlockMech,
                  public ITileSpawnOrReplaceAffectMech,
                  public IGloveAffectMech,
                  public IConveyorMovingAffectMech,
                  public IRobotAffectMech,
                  public ISpreadableElementSpawnAffectMech,
                  public IWeakHitSenseMech,
                  public ITileHitAffectMech,
                  public ICellHitReactMech,
                  public IDirectionHitReactMech,
                  public IShuffleAffectMech,
                  public INearbyPosActionStableAffectMech,
                  public IParquetPassageAffectMech,
                  public IHinderingMech,
                  public IKiteLiftAffectMech,
                  public IHidingMech,
                  public IActivityAffectMech {
public:
    static constexpr int REMOVAL_DURATION_PER_ROW = 200;
    static constexpr int HIT_REACT_ORDER = -20;
    static constexpr int GOAL_PRIORITY = 2;

    void Dispose() override {}

    // ---- Covered cells refuse ----
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !IsCovered(targetCell); }
    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType routeType) override;
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !IsCovered(toCell); }
    // The from-cell's cover first.
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return IsCovered(cell); }
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !IsCovered(cell); }
    bool AllowsGloveSwapAtCell(BoardCell& cell) override { return !IsCovered(cell); }
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) override { return !EitherCovered(fromCell, toCell); }
    bool AllowsRobotMove(BoardCell& fromCell, BoardCell& toCell) override { return !EitherCovered(fromCell, toCell); }
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell) override
    {
        MarkCoversAtCells(marker, fromCell, toCell);
    }
    bool AllowsSpreadableElementSpreading(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !EitherCovered(fromCell, toCell);
    }
    // True for a tile without a cell.
    bool TestAllowsTileHit(Tile& tile) override { return !tile.fixedCell || !IsCovered(*tile.fixedCell); }
    bool AllowsShuffleForTile(Tile& targetTile) override
    {
        return !targetTile.fixedCell || !IsCovered(*targetTile.fixedCell);
    }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return EitherCovered(cell1, cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return IsCovered(targetCell); }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !IsCovered(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override
    {
        MarkCoverAtCell(marker, targetCell);
    }
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override { return !EitherCovered(fromCell, toCell); }
    bool AllowsKiteLifting(BoardCell& fromCell) override { return !IsCovered(fromCell); }
    bool HidesTileSlotAtCell(BoardCell& cell) override { return IsCovered(cell); }
    void MarkJetHitCellsForPossibleTileSlotUnhides(IJetHitCellMarker& marker) override { MarkAllCovers(marker); }
    bool AllowsActivityAtCell(BoardCell& targetCell) override { return !IsCovered(targetCell); }

    // ---- Hits ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    // Every hit on a covered cell stops.
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override
    {
        MarkCoverAtCell(marker, targetCell);
    }
    // A hit between two cells of one cover stops.
    void ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override { MarkAllCovers(marker); }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // The accurate progress when there is one, else the round goal's own.
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkAllCovers(marker); }

    bool IsCovered(const BoardCell& cell) const { return CoverAt(cell) != nullptr; }
    // The present covers.
    const std::vector<TCover*>& Covers() const { return _covers; }

protected:
    virtual TCover* CoverAt(const BoardCell& cell) const = 0;
    virtual void LinkCell(BoardCell& cell, TCover* cover) = 0;
    // Marks what would take the cover away for a jet.
    virtual void MarkCover(IJetHitCellMarker& marker, TCover& cover) = 0;
    // The cover is out of the list and its cells are unlinked and locked.
    virtual void OnCoverRemovalStarted(TCover& cover) = 0;

    // The base load, the goal and multi-cell mechs, then one cover per
    // rectangle with its cells linked and their matching locked.
    void LoadCovers(Match3Core::BaseLevel& level, const std::vector<Match3Core::GridRect>& rects,
                    std::string_view coverKind);
    // disabledBoundCode for a disabled cell on a cover's border,
    // partialObjectCode for a multi-cell object sticking out of one; else 0.
    int CheckCoverBounds(int disabledBoundCode, int partialObjectCode) const;
    // Uncovers the cells at once and frees them a row every 200 ms;
    // matching resumes with the last row.
    void RemoveCover(TCover& cover);
    bool IsPresent(const TCover& cover) const;
    // The cells of every present cover, cover by cover.
    std::vector<BoardCell*> EnumerateCoverCells() const;
    void MarkCoverAtCell(IJetHitCellMarker& marker, BoardCell& cell);
    void MarkAllCovers(IJetHitCellMarker& marker);
    // The cover over one cell, then the one over the other when different.
    void MarkCoversAtCells(IJetHitCellMarker& marker, BoardCell& first, BoardCell& second);
    void SaveAccurateProgress(std::optional<Match3Core::M3CountRelationState>& state) const;
    void LoadAccurateProgress(const std::optional<Match3Core::M3CountRelationState>& state);
    bool EitherCovered(const BoardCell& cell1, const BoardCell& cell2) const
    {
        return IsCovered(cell1) || IsCovered(cell2);
    }

    // Every cover of the level, by idx; _covers holds the present ones.
    std::vector<std::unique_ptr<TCover>> _allCovers;
    std::vector<TCover*> _covers;
    std::vector<IMultiCellObjectOwnMech*> _multiCellObjectOwnMechs;
    GoalMech* _goalMech = nullptr;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;

private:
    void FinalizeRowRemoval(TCover& cover, int localRow);
    void FinalizeRemoval(TCover& cover);
};

} // namespace Norvellan::Match3
