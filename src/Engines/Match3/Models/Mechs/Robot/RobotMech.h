#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMoveTilesAtCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileExchangeListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/BatteryTile.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotMech.h"
#include "Engines/Match3/Models/Mechs/Robot/Robot.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotStepMechs.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class BatteryTileGenerationSource;
class GoalMech;
class HitMech;
class IRobotMechListener;

// Robots walking their roads, and batteries among the tiles. A strong real
// hit on a battery destroys it and charges the selected robot; a charged
// robot walks one road cell per charge: the obstacles of the next cell react
// first (RobotStepMechs), then the robot and that cell's tile change places.
// A robot at its road's end leaves and steps the goal. One robot at a time
// is selected; the selection moves on at a stable moment after a spent turn
// once the selected robot has been charged.
class RobotMech final : public Match3Core::BaseApiMech<MechApi>,
                        public IRobotMech,
                        public ITileOwnMech,
                        public ITileKillListenMech,
                        public ITileExchangeListenMech,
                        public ITileMovingListenMech,
                        public ITileSpawnOrReplaceAffectMech,
                        public IFixTilesInCellPossibilityReactMech,
                        public ITileFixReactMech,
                        public IMoveTilesAtCellPossibilityReactMech,
                        public ICellTileSlotOccupyMech,
                        public IConveyorMovingAffectMech,
                        public IGoalProvideMech,
                        public IStabilizableMech,
                        public IStabilizationReactMech,
                        public ITurnReactMech,
                        public IProgressionReactMech,
                        public IHinderingMech,
                        public ILollipopBoxAffectMech,
                        public ITvAffectMech,
                        public ICellLayerReportMech {
public:
    static constexpr int GOAL_PRIORITY = 1;
    static constexpr int STABILIZATION_REACT_ORDER = -10;
    // Robots react to fix changes before the tile generators (0).
    static constexpr int FIX_REACT_PRIORITY = 100;
    static constexpr int CHARGE_CELL_LOCK_TIME = 250;
    static constexpr int ROAD_END_CELL_LOCK_TIME = 500;
    // A visible battery off its cell keeps a jet waiting this long.
    static constexpr int JET_TIMEOUT_FOR_MOVING_BATTERY = 500;

    RobotMech();
    ~RobotMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    // 115 without the goal, 102 for a road that cannot be walked.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    BatteryTile& GetTileForGenerationSource(int colorId) { return CreateBattery(true, colorId); }

    // ---- the robot protocol ----
    void OnReactorReadyStateChanged() override;
    bool AllowsRobotMove(BoardCell& fromCell, BoardCell& toCell, IRobotAffectMech** affectedMech = nullptr);
    // The steps the robot can take from where it stands before a bar or the
    // road's end; the bar's mech and road index when a bar stopped it.
    int GetAvailStepCountTillStop(const Robot& robot, IRobotAffectMech** affectedMech, int* affectedFromIndex);
    bool TestIsAbleToUtilizeOneMoreCharge(const Robot& robot, IRobotAffectMech** affectedMech,
                                          int* affectedFromIndex);
    bool IsValidForSelection(Robot& robot);

    // ---- ITileOwnMech ----
    // The sub id is the colour; null for a colour the engine does not have.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& ownTile) override { return ownTile.ColorId(); }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    // ---- tile events ----
    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void OnTileExchanged(Tile& srcTile, Tile& destTile) override;
    void OnTileEnteredActivePage(Tile& enteredTile) override { _batteries.OnTileEnteredActivePage(enteredTile); }
    void OnTileLeftActivePage(Tile& leftTile) override { _batteries.OnTileLeftActivePage(leftTile); }
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override;

    // ---- waking a robot that waits for its next cell ----
    int ReactOnFixTilesInCellAffectedPriority() const override { return FIX_REACT_PRIORITY; }
    void ReactOnFixTilesInCellAffected(BoardCell& targetCell) override { TryResumeSwapAt(targetCell); }
    void OnTileFixedInCell(Tile& /*fixedTile*/, BoardCell& fixedCell) override { TryResumeSwapAt(fixedCell); }
    void ReactOnTileMovingAtCellAffected(BoardCell& /*cell*/) override {}
    void ReactOnTileMovingAtCellAffectedEx(BoardCell& cell) override { TryResumeSwapAt(cell); }

    // ---- a robot's cell ----
    bool OccupiesCellTileSlot(BoardCell& cell) override { return FindRobotAtCell(cell) != nullptr; }
    // A robot cannot be asked to leave.
    void UnoccupyCellTileSlot(BoardCell& /*cell*/) override {}
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) override;
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsLollipopBoxAimingToTile(Tile& /*tile*/) override { return true; }
    bool AllowsLollipopBoxAimingToCell(BoardCell& cell) override { return !IsHeldByRobot(cell); }
    bool AllowsTvAimingToTile(Tile& /*tile*/) override { return true; }
    bool AllowsTvAimingToCell(BoardCell& cell) override { return !IsHeldByRobot(cell); }
    // A robot's cell: its charges.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    // ---- round ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override
    {
        MarkJetHitCellsForCurrentRobotAdvancement(marker, true);
    }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }
    bool IsStable() const override { return _batteries.instability.IsStable(); }
    Engine::Event<>& HasBecomeStable() override { return _batteries.instability.HasBecomeStable(); }
    Engine::Event<>& HasBecomeUnstable() override { return _batteries.instability.HasBecomeUnstable(); }
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    // The switching point of the selection.
    void ReactOnSystemStabilization() override;
    void OnTurnSpend() override { _canSwitchRobotsOnStabilization = true; }
    void ReactOnProgressionPageChanged() override { _batteries.ReactOnProgressionPageChanged(); }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        MarkJetHitCellsForCurrentRobotAdvancement(marker, false);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override;

    Robot* FindRobotAtCell(const BoardCell& cell) const;
    // Every live battery, in creation order.
    const std::vector<BatteryTile*>& Batteries() const { return _batteries.tiles; }
    // The robots still on the board, in level order.
    const std::vector<Robot*>& Robots() const { return _robots; }
    Robot* RobotToCharge() const { return _robotToCharge; }
    Goal* MainGoal() const { return _mainGoal; }
    const RobotStepMechs& StepMechs() const { return _stepMechs; }

    Engine::Observers<IRobotMechListener> listeners;

private:
    BatteryTile& CreateBattery(bool hasColor, int colorId);
    bool IsOwnBattery(const Tile* tile) const { return tile && tile->ParentMech() == this; }
    bool IsHeldByRobot(const BoardCell& cell) const;
    Robot* FindNextRobotToCharge(Robot* current);
    void SelectNextRobotAfter(Robot& robot);

    void AddCharge(Robot& robot);
    void Activate(Robot& robot);
    void TryMakeNextMove(Robot& robot);
    void Deactivate(Robot& robot, bool withError);
    void StartStepForward(Robot& robot);
    void TryStartReactions(Robot& robot);
    void TryStartSwapping(Robot& robot);
    bool AllowsStartRobotSwapping(BoardCell& cell);
    void StartSwapping(Robot& robot);
    void OnSwapFinished(Robot& robot);
    void FinishRoad(Robot& robot);
    void TryResumeSwapAt(const BoardCell& cell);
    // Whether a later action still concerns this robot (it may have left).
    bool IsOnBoard(const Robot* robot) const;

    void MarkJetHitCellsForCurrentRobotAdvancement(IJetHitCellMarker& marker, bool withSearch);
    void MarkBatteries(IJetHitCellMarker& marker, bool withSearch);

    std::vector<std::unique_ptr<BatteryTileGenerationSource>> _tileGenerationSources;
    TileReceiverKit<BatteryTile> _batteries;
    // Every robot of the level by idx; a state load may bring one back.
    std::vector<std::unique_ptr<Robot>> _levelRobots;
    std::vector<Robot*> _robots;
    Robot* _robotToCharge = nullptr;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    RobotStepMechs _stepMechs;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
    bool _canSwitchRobotsOnStabilization = false;
};

} // namespace Norvellan::Match3
