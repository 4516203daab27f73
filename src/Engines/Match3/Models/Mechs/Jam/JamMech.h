/*
 * Joins two roles in one class: HiddenCellsMech supplies the bookkeeping of covered cells, and
 * IGoalProvideMech lets the goal system ask about the jam that remains. The overrides add what is
 * particular to jam, and views attach through the public listeners, which stay usable until
 * Dispose ends them.
 */
#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hollow/HiddenCellsMech.h"
#include "Engines/Match3/Models/Mechs/Jam/IJamMechListener.h"

namespace Norvellan::Match3 {

class GoalMech;

// Adds no fields to the base state; it only gives the jam state a class of its own.
class JamMechState final : public HiddenCellsMechState {};

// Jam: hidden cells whose uncovering is the jam goal, one step per cell. It
// holds the page while a jam cell would be left behind.
class JamMech final : public HiddenCellsMech, public IGoalProvideMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Jam; }
    void Dispose() override
    {
        // The base is disposed first, while the listeners are still attached, and they are ended
        // last.
        HiddenCellsMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 1;

    // The member pointer names the saved cell field that stands for jam, so the shared base code
    // can work without knowing about jam.
    JamMech() : HiddenCellsMech(&BoardCellSavedFields::hasJam) {}

    void Load(Match3Core::BaseLevel& level) override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return std::make_unique<JamMechState>(); }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    // The first jam cell not hidden from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    bool HasJamInCell(const BoardCell& cell) const { return IsHidden(cell); }
    void RemoveJamAtCell(BoardCell& cell) { UncoverCell(cell); }

    Engine::Observers<IJamMechListener> listeners;

protected:
    std::vector<Match3Core::GridCell> LevelCells(Match3Core::BaseLevel& level) override;
    void OnCellUncovered(BoardCell& cell) override;

private:
    // Not owned. Null before Load and in a round without a goal mech, so test it before use.
    GoalMech* _goalMech = nullptr;
};

} // namespace Norvellan::Match3
