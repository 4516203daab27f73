#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Camera/Camera.h"
#include "Engines/Match3/Models/Mechs/Camera/CameraMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Camera/ICameraMechListener.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellSlotElementMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"

namespace Norvellan::Match3 {

// Cameras: a camera fills its cell's tile slot and is never broken on its
// own. Every real hit on it, a match beside it too, triggers it, one step of
// the camera goal; once every camera goal is met all cameras leave together
// and their cells open to tiles. A level with cameras needs a camera goal.
// A robot may not step onto one.
class CameraMech final : public CellSlotElementMech<Camera, &BoardCellSavedFields::camera>,
                         public ICellTileSlotOccupyMech,
                         public IWeakHitSenseMech,
                         public IRobotAffectMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Camera; }
    // A camera has no levels to show.
    int CellLayerLevel(const Camera& /*camera*/) const override { return 0; }
    void Dispose() override
    {
        CellSlotElementMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 6;
    static constexpr int REMOVE_LOCK_TIME = 1000;

    CameraMech() : CellSlotElementMech(GOAL_PRIORITY, true) {}

    // 127 without a camera goal.
    int TryPostLoad(Match3Core::BaseLevel& level) override;

    // ---- ICellTileSlotOccupyMech ----
    bool OccupiesCellTileSlot(BoardCell& cell) override { return HasCameraAtCell(cell); }
    // A camera cannot leave its cell on its own: a page left behind keeps it.
    void UnoccupyCellTileSlot(BoardCell& /*cell*/) override {}
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& /*cell*/) override
    {
        MarkJetHitCellsForVisibleCamerasRemoval(marker, true);
    }

    // ---- ICellHitReactMech ----
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& /*targetCell*/,
                                                      Hit& /*hypoHit*/) override
    {
        MarkJetHitCellsForVisibleCamerasRemoval(marker, true);
    }

    // ---- IGoalProvideMech ----
    // A camera on the next page keeps the goal reachable; else the switch
    // waits while one stands on the current page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override
    {
        MarkJetHitCellsForVisibleCamerasRemoval(marker, true);
    }
    // The first camera that nothing hides from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- IHinderingMech: no single hit removes a camera ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override
    {
        MarkJetHitCellsForVisibleCamerasRemoval(marker, false);
    }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& /*cell*/) override { return false; }

    // ---- IRobotAffectMech ----
    bool AllowsRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell) override { return !HasCameraAtCell(toCell); }
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& /*fromCell*/,
                                              BoardCell& /*toCell*/) override
    {
        MarkJetHitCellsForVisibleCamerasRemoval(marker, true);
    }

    // One goal step; when every camera goal is met, all cameras leave.
    void TriggerCamera(Camera& camera);
    // Each camera cell locked for REMOVE_LOCK_TIME and opened to tiles.
    void RemoveAllCameras();
    // Every visible camera, worth as many hits as the camera goal still
    // lacks; with search, the cells whose unhiding may show more.
    void MarkJetHitCellsForVisibleCamerasRemoval(IJetHitCellMarker& marker, bool withSearch);

    bool HasCameraAtCell(const BoardCell& cell) const { return HasElementAtCell(cell); }
    Camera* GetCameraAtCell(const BoardCell& cell) const { return GetElementAtCell(cell); }
    const std::vector<Camera*>& Cameras() const { return AllElements(); }
    Goal* MainGoal() const { return CellSlotElementMech::MainGoal(); }

    Engine::Observers<ICameraMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, Camera& camera) override;
    void OnElementMoved(Camera& camera) override;

private:
    // The round goal of sub id 0; with only a special camera goal, that one.
    const Goal* CountingGoal() const;
};

} // namespace Norvellan::Match3
