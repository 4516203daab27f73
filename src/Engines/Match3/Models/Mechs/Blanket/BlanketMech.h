#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IGloveAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hit/IDirectionHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/IActivityAffectMech.h"
#include "Engines/Match3/Models/Mechs/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class IBlanketMechListener;
class IMultiCellObjectOwnMech;

// Blankets: covers under which every cell is hidden and frozen. A hit on a
// button lowers its level (a hit at level 1 takes it); 700 ms after a
// blanket's last button went the blanket goes, freeing a row every 200 ms
// from the top, and matching under it resumes with the last row.
class BlanketMech final : public Match3Core::BaseApiMech<MechApi>,
                          public IBlanketMech,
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
    static constexpr int BLANKET_REMOVAL_DELAY = 700;
    static constexpr int BLANKET_REMOVAL_DURATION_PER_CELL = 200;
    static constexpr int HIT_REACT_ORDER = -20;
    static constexpr int GOAL_PRIORITY = 2;

    int Id() const override { return BaseMech::Id(); }
    const Match3Core::BaseMechDescriptor* Descriptor() const override { return BaseMech::Descriptor(); }
    std::string_view Name() const override { return BaseMech::Name(); }

    void Load(Match3Core::BaseLevel& level) override;
    // 109 for a blanket without buttons, 112 for a disabled cell on a
    // blanket's border, 141 for a multi-cell object sticking out of one.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override {}
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- IBlanketMech ----
    std::vector<BoardCell*> EnumerateBlanketCells() const override;

    // ---- Covered cells refuse ----
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !HasBlanketAtCell(targetCell); }
    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType routeType) override;
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !HasBlanketAtCell(toCell); }
    // A page left behind: its buttons go.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return HasBlanketAtCell(cell); }
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override { return !HasBlanketAtCell(cell); }
    bool AllowsGloveSwapAtCell(BoardCell& cell) override { return !HasBlanketAtCell(cell); }
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) override { return !EitherCovered(fromCell, toCell); }
    bool AllowsRobotMove(BoardCell& fromCell, BoardCell& toCell) override { return !EitherCovered(fromCell, toCell); }
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsSpreadableElementSpreading(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !EitherCovered(fromCell, toCell);
    }
    bool TestAllowsTileHit(Tile& tile) override;
    bool AllowsShuffleForTile(Tile& targetTile) override;
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return EitherCovered(cell1, cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return HasBlanketAtCell(targetCell); }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasBlanketAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override { return !EitherCovered(fromCell, toCell); }
    bool AllowsKiteLifting(BoardCell& fromCell) override { return !HasBlanketAtCell(fromCell); }
    bool HidesTileSlotAtCell(BoardCell& cell) override { return HasBlanketAtCell(cell); }
    void MarkJetHitCellsForPossibleTileSlotUnhides(IJetHitCellMarker& marker) override { MarkAllBlankets(marker); }
    bool AllowsActivityAtCell(BoardCell& targetCell) override { return !HasBlanketAtCell(targetCell); }

    // ---- Hits ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    // Every hit on a covered cell stops; a real one on a button damages it.
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& hypoHit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasButtonAtCell(targetCell); }
    // A hit between two cells of one blanket stops.
    void ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override { MarkAllBlankets(marker); }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override { return HasButtonAtCell(targetCell); }

    // ---- IGoalProvideMech: the buttons ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // False while a button would be left behind on the current page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    // Button levels when the goal counts every button, else the goal's own.
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkAllBlankets(marker); }
    // The first level-1 button not hidden from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    bool HasBlanketAtCell(const BoardCell& cell) const { return cell.blanket != nullptr; }
    Blanket* GetBlanketAtCell(const BoardCell& cell) const { return cell.blanket; }
    bool HasButtonAtCell(const BoardCell& cell) const { return cell.blanketButton != nullptr; }
    Button* GetButtonAtCell(const BoardCell& cell) const { return cell.blanketButton; }
    // The present blankets.
    const std::vector<Blanket*>& Blankets() const { return _blankets; }
    Goal* MainGoal() const { return _mainGoal; }

    IBlanketMechListener* listener = nullptr;

private:
    bool EitherCovered(const BoardCell& cell1, const BoardCell& cell2) const
    {
        return HasBlanketAtCell(cell1) || HasBlanketAtCell(cell2);
    }
    void DamageButton(Button& button);
    void RemoveButton(Button& button);
    void RemoveBlanket(Blanket& blanket);
    void FinalizeBlanketRowRemoval(Blanket& blanket, int localRow);
    void FinalizeBlanketRemoval(Blanket& blanket);
    void MarkBlanket(IJetHitCellMarker& marker, Blanket& blanket);
    void MarkAllBlankets(IJetHitCellMarker& marker);
    // The blanket over one cell, then the one over the other when different.
    void MarkBlanketsAtCells(IJetHitCellMarker& marker, BoardCell& first, BoardCell& second);
    int TryPostLoadChecks();

    // Every blanket of the level, by idx; _blankets holds the present ones.
    std::vector<std::unique_ptr<Blanket>> _allBlankets;
    std::vector<Blanket*> _blankets;
    std::vector<IMultiCellObjectOwnMech*> _multiCellObjectOwnMechs;
    GoalMech* _goalMech = nullptr;
    Goal* _mainGoal = nullptr;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
