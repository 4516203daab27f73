#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxAffectMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/TileSenderKit.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvAffectMech.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"
#include "Engines/Match3/Models/Mechs/Tv/TvTileTransferringProcess.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class ITvMechListener;

// TVs of 2x2 cells, each with a stock of tiles of one kind. Every hit on a
// TV, weak or strong, sends one tile per hit source (until the board rests)
// to the best free or simple-tile cell of the active page, ranked in the
// seeded order; an empty TV leaves and steps the goal.
class TvMech final : public Match3Core::BaseApiMech<MechApi>,
                     public ICellHitReactMech,
                     public IWeakHitSenseMech,
                     public IHinderingMech,
                     public ICellTileSlotOccupyMech,
                     public IMultiCellObjectOwnMech,
                     public IFixTilesInCellAffectMech,
                     public IConveyorMovingAffectMech,
                     public IRobotAffectMech,
                     public IParquetPassageAffectMech,
                     public ITvAffectMech,
                     public ILollipopBoxAffectMech,
                     public IStabilizationReactMech,
                     public IGoalProvideMech,
                     public ITileGeneratingMech,
                     public ICellLayerReportMech {
public:
    static constexpr int REMOVAL_CELL_LOCK_TIME = 1200;
    static constexpr int GOAL_PRIORITY = 1;
    // A visible generation still in flight keeps a jet waiting this long.
    static constexpr int IN_FLIGHT_JET_TIMEOUT = 500;

    TvMech();
    ~TvMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    // 114 for a TV without a tile kind or count, or whose kind no mech of
    // the level makes; 116 for one with nowhere to send.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- hits ----
    int HitReactOrder() const override { return 0; }
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasTvAtCell(targetCell); }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override { MarkAllTvs(marker, false); }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HasTvAtCell(cell); }

    // ---- board ----
    bool OccupiesCellTileSlot(BoardCell& cell) override { return HasTvAtCell(cell); }
    // The TV sends every tile it can.
    void UnoccupyCellTileSlot(BoardCell& cell) override;
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) override;
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override { return cell.tv; }
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !_transfers.IsDestCell(targetCell); }
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !HasTvAtCell(fromCell) && !HasTvAtCell(toCell);
    }
    bool AllowsRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell) override { return !HasTvAtCell(toCell); }
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasTvAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;
    bool AllowsTvAimingToTile(Tile& tile) override { return !_transfers.IsDestTile(tile); }
    bool AllowsTvAimingToCell(BoardCell& cell) override { return !_transfers.IsDestCell(cell); }
    bool AllowsLollipopBoxAimingToTile(Tile& tile) override { return !_transfers.IsDestTile(tile); }
    bool AllowsLollipopBoxAimingToCell(BoardCell& cell) override { return !_transfers.IsDestCell(cell); }
    // A TV's cell: the tiles it has left.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    // ---- round ----
    int StabilizationReactOrder() const override { return 0; }
    void ReactOnSystemStabilization() override;
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkAllTvs(marker, true); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- a TV as a source of tiles of its kind ----
    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea,
                                                     const std::optional<SubIdRange>& subIds) override;
    void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                 const std::optional<SubIdRange>& subIds) override;

    bool HasTvAtCell(const BoardCell& cell) const { return cell.tv != nullptr; }
    // A TV reacts to a hit from the source; false when it sent nothing.
    bool ReactTv(Tv& tv, int hitSourceId);
    // The TV's best target now: one shuffle of the round's randomizer and the fixed sort.
    std::optional<Tv::TargetVariant> FindTarget(const Tv& tv);
    bool HasDestTileVariantsForTileTransferring(const Tv& tv);

    // The TVs still on the board, in level order.
    const std::vector<Tv*>& Tvs() const { return _tvs; }
    const std::vector<std::unique_ptr<TvTileTransferringProcess>>& ActiveProcesses() const { return _transfers.Active(); }
    Goal* MainGoal() const { return _mainGoal; }

    Engine::Observers<ITvMechListener> listeners;

private:
    void StartTransfer(Tv& tv, const Tv::TargetVariant& target, Tile& tile, Tile* nextInnerTile);
    void ReplaceTileInDestCell(TvTileTransferringProcess& process);
    void RemoveTv(Tv& tv);
    void MarkTv(IJetHitCellMarker& marker, Tv& tv);
    void MarkAllTvs(IJetHitCellMarker& marker, bool withSearch);
    void MarkVisibleGeneration(IJetHitCellMarker& marker, int parentMechId, const int* subId);
    bool LeftBehind(int parentMechId, const int* subId, const Match3Core::GridRect& currentPageArea,
                    const Match3Core::GridRect& nextPageArea) const;

    std::vector<std::unique_ptr<Tv>> _levelTvs;
    std::vector<Tv*> _tvs;
    TileTransfers<TvTileTransferringProcess> _transfers;
    std::vector<ITvAffectMech*> _affectMechs;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    TileSenderKit _sender;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
