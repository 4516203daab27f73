#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeBox.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Painter/ITilePaintReactMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class EnvelopeTile;
class GoalMech;
class HitMech;
class IEnvelopeMechListener;
class IRobotMech;

// Envelope boxes: a stack of coloured envelopes whose top one stands in the
// cell as a fixed tile that may match. A strong hit, or a weak one in the top
// colour with nothing pending, claims the top envelope; it goes 133 ms later
// and envelopes of one box go at least 100 ms apart. After the last one the
// box and its tile go and the cell is free. In the alternative mode the cell
// is closed to matching until then.
class EnvelopeMech final : public Match3Core::BaseApiMech<MechApi>,
                           public ICellHitReactMech,
                           public IWeakHitSenseMech,
                           public IConveyorMovingReactMech,
                           public IGoalProvideMech,
                           public IRobotReactMech,
                           public ITilePaintReactMech,
                           public ICellTileSlotOccupyMech,
                           public IHinderingMech,
                           public IGravityRouteAffectMech,
                           public IShuffleAffectMech,
                           public IParquetPassageAffectMech,
                           public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Envelope; }

    static constexpr int HIT_REACT_ORDER = 0;
    static constexpr int GOAL_PRIORITY = 3;
    static constexpr int MIN_TIME_FROM_HIT_TILL_ENVELOPE_REMOVAL = 133;
    static constexpr int MIN_TIME_BETWEEN_SAME_BOX_ENVELOPE_REMOVALS = 100;
    static constexpr int BOX_BEFORE_DESTROY_DELAY = 0;
    static constexpr int AFTER_BOX_DESTROY_CELL_LOCK_TIME = 450;
    static constexpr int TILE_POOL_SIZE = 10;

    ~EnvelopeMech() override;

    // Places the boxes and their top tiles; a missing colour below the top is drawn.
    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                      Hit& hypoHit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override;
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IConveyorMovingReactMech: the box's tile rides as the cell's tile ----
    void* GetConveyorMovableElementAtCell(BoardCell& cell) override { return cell.envelopeBox; }
    void FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell) override;
    void UnfixElementInCellForConveyor(BoardCell& boardCell) override;

    // ---- IGoalProvideMech: removed envelopes ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // A robot waits while the box's tile is being hit.
    bool IsReadyToReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;
    bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;
    // The painter's colour becomes the top envelope's.
    void ReactOnTilePainted(Tile& paintedTile) override;
    bool OccupiesCellTileSlot(BoardCell& cell) override { return cell.envelopeBox != nullptr; }
    // Removes the box at once (a page left behind).
    void UnoccupyCellTileSlot(BoardCell& cell) override;
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return cell.envelopeBox != nullptr; }
    // Nothing leaves a box's cell; its tile slot is taken, so nothing enters either.
    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& /*toCell*/, RouteLink::MovingType /*routeType*/) override
    {
        return fromCell.envelopeBox == nullptr;
    }
    bool AllowsGravityRouteFromGenerator(BoardCell& /*toCell*/) override { return true; }
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override { UnoccupyCellTileSlot(targetCell); }
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool AllowsShuffleForTile(Tile& targetTile) override
    {
        return !targetTile.fixedCell || targetTile.fixedCell->envelopeBox == nullptr;
    }
    bool AllowsParquetPassageAtCell(BoardCell& cell) override { return cell.envelopeBox == nullptr; }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;

    // Level order after loading; a box a conveyor moved comes last.
    const std::vector<EnvelopeBox*>& Boxes() const { return _boxes; }
    const Goal* MainGoal() const { return _mainGoal; }
    bool AltModeEnabled() const { return _altModeEnabled; }

    Engine::Observers<IEnvelopeMechListener> listeners;

private:
    EnvelopeTile& CreateTile(int colorId, bool hasColor);
    void DamageBox(EnvelopeBox& box);
    void RemoveTopEnvelopeFromBox(EnvelopeBox& box);
    void DestroyBox(EnvelopeBox& box);
    void ForceDestroyBox(EnvelopeBox& box);
    // What both removals share once the box's count is settled.
    void RemoveBox(EnvelopeBox& box, bool forced);
    void MarkBoxCell(IJetHitCellMarker& marker, EnvelopeBox& box);
    void MarkVisibleBoxes(IJetHitCellMarker& marker);
    HitMech* GetHitMech() const;

    // By idx: the boxes of the level, on the board or gone.
    std::vector<std::unique_ptr<EnvelopeBox>> _allBoxes;
    std::vector<EnvelopeBox*> _boxes;
    const Goal* _mainGoal = nullptr;
    bool _altModeEnabled = false;
    GoalMech* _goalMech = nullptr;
    IRobotMech* _robotMech = nullptr;
};

} // namespace Norvellan::Match3
