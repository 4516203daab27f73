#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/PooledCellElementList.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class Goal;
class GoalMech;
class ISpreadableElementMechListener;
class ISpreadableElementSpawnAffectMech;

// The rules shared by the floor objects that fill a cell in place of a tile
// and grow when the player leaves them alone (bushes, foliage). Every hit,
// weak or strong, takes a level; at level 0 the element is gone and counts
// for its goal. After a turn whose cascade hit or removed none of the mech's
// elements, the mech spreads a level-1 element onto a neighbouring empty or
// simple-tile cell and, with two levels, raises one element a level.
class SpreadableElementMech : public Match3Core::BaseApiMech<MechApi>,
                              public IWeakHitSenseMech,
                              public ICellHitReactMech,
                              public IGoalProvideMech,
                              public IConveyorMovingAffectMech,
                              public ITurnReactMech,
                              public IStabilizationReactMech,
                              public IRobotReactMech,
                              public ICellTileSlotOccupyMech,
                              public IHinderingMech,
                              public IParquetPassageAffectMech,
                              public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Spreadable; }

    static constexpr int HIT_REACT_ORDER = 0;
    static constexpr int GOAL_PRIORITY = 3;
    // A removed element's cell stays locked this long before tiles enter it.
    static constexpr int REMOVAL_LOCK_TIME = 400;

    void Load(Match3Core::BaseLevel& level) override;
    // Makes the level-exact goal progress when the goal covers every element.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- ICellHitReactMech: stops every hit on an element ----
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& hypoHit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasElementAtCell(targetCell); }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // No belt content passes into an element's cell.
    bool AllowsConveyorMoving(BoardCell& /*fromCell*/, BoardCell& toCell) override { return !HasElementAtCell(toCell); }
    void OnTurnSpend() override { _needAdvancementOnStabilization = true; }
    void ReactOnSystemStabilization() override;
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;
    bool OccupiesCellTileSlot(BoardCell& cell) override { return HasElementAtCell(cell); }
    // Removes the element whatever its level (a page left behind).
    void UnoccupyCellTileSlot(BoardCell& cell) override;
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HasElementAtCell(cell); }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return !HasElementAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;

    bool HasElementAtCell(const BoardCell& cell) const { return GetElementAtCell(cell) != nullptr; }
    SpreadableElement* GetElementAtCell(const BoardCell& cell) const;
    // Loaded elements in level order, then spread ones.
    const std::vector<std::unique_ptr<SpreadableElement>>& Elements() const { return _elements.Elements(); }
    int ElementMaxLevel() const { return _elementMaxLevel; }
    bool NeedsAdvancement() const { return _needAdvancementOnStabilization; }

    Engine::Observers<ISpreadableElementMechListener> listeners;

protected:
    explicit SpreadableElementMech(int elementMaxLevel) : _elementMaxLevel(elementMaxLevel) {}

private:
    SpreadableElement& TakeElement(BoardCell& cell, int level);
    // Removes the element; the level-exact progress gains levelsLost.
    void RemoveElement(SpreadableElement& element, int levelsLost);
    void MarkElementCell(IJetHitCellMarker& marker, SpreadableElement& element);
    void TrySpreadSomeElement();
    void TryLevelUpSomeElement();
    bool TryLevelUpSomeElement(bool nextToTopLevelElement);
    bool TestCellHasAdjActiveElement(BoardCell& targetCell, bool adjElementMustHaveMaxLevel,
                                     bool needSpreadingAllowanceByMechs);
    bool TestElementSpreadingAllowedByMechs(BoardCell& fromCell, BoardCell& toCell);
    void SpawnElementAtCell(BoardCell& targetCell);
    bool IsActiveCell(BoardCell& cell);

    PooledCellElementList<SpreadableElement> _elements;
    std::vector<ISpreadableElementSpawnAffectMech*> _elementSpawnAffectMechs;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    GoalMech* _goalMech = nullptr;
    bool _needAdvancementOnStabilization = false;
    int _elementMaxLevel;
    std::vector<BoardCell*> _tempCellList;
    std::vector<SpreadableElement*> _tempElementList;
};

} // namespace Norvellan::Match3
