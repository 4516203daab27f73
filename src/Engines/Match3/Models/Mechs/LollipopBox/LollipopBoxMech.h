#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxAffectMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBox.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopTransferringProcess.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/TileSenderKit.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class ILollipopBoxMechListener;
class LollipopMech;

// Lollipop boxes in layers on single cells. Every hit, weak or strong, takes
// a layer; the hit at level 1, a robot stepping in or the cell's slot being
// freed destroys the box, and each of its lollipops flies to the best free
// or simple-tile cell of the active page (seeded order), where it joins the
// lollipop element. Each destroyed box is a goal step.
class LollipopBoxMech final : public Match3Core::BaseApiMech<MechApi>,
                              public ICellHitReactMech,
                              public IWeakHitSenseMech,
                              public IHinderingMech,
                              public ICellTileSlotOccupyMech,
                              public IFixTilesInCellAffectMech,
                              public IConveyorMovingReactMech,
                              public IRobotReactMech,
                              public IParquetPassageAffectMech,
                              public ILollipopBoxAffectMech,
                              public ITvAffectMech,
                              public IGoalProvideMech,
                              public ITileGeneratingMech,
                              public ICellLayerReportMech {
public:
    static constexpr int DESTROY_CELL_LOCK_TIME = 450;
    static constexpr int GOAL_PRIORITY = 2;
    static constexpr int HIT_REACT_ORDER = -10;
    // A lollipop still in flight keeps a jet waiting this long.
    static constexpr int IN_FLIGHT_JET_TIMEOUT = 500;

    LollipopBoxMech();
    ~LollipopBoxMech() override;

    // A colour to draw from a level that generates none is refused (code 2).
    void Load(Match3Core::BaseLevel& level) override;
    // 119 over all boxes for one without lollipops, then 120 for one with nowhere to send.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- hits ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& /*hypoHit*/) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasBoxAtCell(targetCell); }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override { MarkAllBoxes(marker, false); }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HasBoxAtCell(cell); }

    // ---- board ----
    bool OccupiesCellTileSlot(BoardCell& cell) override { return HasBoxAtCell(cell); }
    // The box goes at once, whatever its level.
    void UnoccupyCellTileSlot(BoardCell& cell) override;
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) override;
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !_transfers.IsDestCell(targetCell); }
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override { return cell.lollipopBox; }
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override;
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override;
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasBoxAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;
    bool AllowsLollipopBoxAimingToTile(Tile& tile) override { return !_transfers.IsDestTile(tile); }
    bool AllowsLollipopBoxAimingToCell(BoardCell& cell) override { return !_transfers.IsDestCell(cell); }
    bool AllowsTvAimingToTile(Tile& tile) override { return !_transfers.IsDestTile(tile); }
    bool AllowsTvAimingToCell(BoardCell& cell) override { return !_transfers.IsDestCell(cell); }
    // A box's cell: its level.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    // ---- round ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkAllBoxes(marker, true); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- boxes as a source of lollipops ----
    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea,
                                                     const std::optional<SubIdRange>& subIds) override;
    void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                 const std::optional<SubIdRange>& subIds) override;

    bool HasBoxAtCell(const BoardCell& cell) const { return cell.lollipopBox != nullptr; }
    LollipopBox* GetBoxAtCell(const BoardCell& cell) const { return cell.lollipopBox; }
    // One hit on the box: a layer, or the box at level 1.
    void DamageBox(LollipopBox& box);
    void DestroyBox(LollipopBox& box);

    // The boxes on the board; a box carried by a conveyor moves to the end.
    const std::vector<LollipopBox*>& Boxes() const { return _boxes; }
    const std::vector<std::unique_ptr<LollipopTransferringProcess>>& ActiveProcesses() const { return _transfers.Active(); }
    Goal* MainGoal() const { return _mainGoal; }

    Engine::Observers<ILollipopBoxMechListener> listeners;

private:
    void StartTransfer(LollipopBox& box, const TileSendTarget& target, int itemIndex);
    void ReplaceTileInDestCell(LollipopTransferringProcess& process);
    void MarkBox(IJetHitCellMarker& marker, LollipopBox& box);
    void MarkAllBoxes(IJetHitCellMarker& marker, bool withSearch);
    bool LeftBehind(const Match3Core::GridRect& currentPageArea, const Match3Core::GridRect& nextPageArea,
                    const int* colorId) const;

    std::vector<std::unique_ptr<LollipopBox>> _levelBoxes;
    std::vector<LollipopBox*> _boxes;
    TileTransfers<LollipopTransferringProcess> _transfers;
    std::vector<ILollipopBoxAffectMech*> _affectMechs;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    TileSenderKit _sender;
    LollipopMech* _lollipopMech = nullptr;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
