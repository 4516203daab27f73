#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/IMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class Goal;
class IJetHitCellMarker;

// An element whose removals, collections or other progress a goal counts.
// The goal mech finds providers by mech id; the identity is the mech's own
// (IMech is a virtual base here and in BaseMech).
class IGoalProvideMech : public virtual Match3Core::IMech {
public:
    // Orders the goal groups, ascending (values 1 to 7, shared).
    virtual int GoalPriority() const = 0;
    // Asked by the progression pages only while the provider has an incomplete
    // round goal: false holds the board on its current page.
    virtual bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                            const Match3Core::GridRect& currentPageArea,
                                                            const Match3Core::GridRect& nextPageArea) = 0;
    // A finer count for the level statistics; none when the provider has none.
    virtual std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) = 0;
    // Marks the cells where a hit would advance the goal.
    virtual void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) = 0;
    // The cell whose strong hit would complete the goal, or null.
    virtual BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) = 0;
};

} // namespace Norvellan::Match3
