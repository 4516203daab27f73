#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;

// Provides the goals that ask for boost tiles to be used up: a goal's sub id
// is the booster's mech id (line, bomb, jet, colour bomb) or 0 for any of
// them. The booster mechs report every kill of one of their tiles; the
// progress itself lives in the goal mech, so this mech keeps no state.
class BoostTileGoalMech final : public Match3Core::BaseApiMech<MechApi>, public IGoalProvideMech {
public:
    static constexpr int GOAL_PRIORITY = 7;
    // The sub id of a goal that any boost tile advances.
    static constexpr int ANY_BOOST_TILE_SUB_ID = 0;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    // One boost tile of the booster with that mech id was used up: counts for
    // the booster's own goals, then for the any-boost-tile goals.
    void OnGoalActionDone(int boostTileMechId);

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                    const Match3Core::GridRect& /*currentPageArea*/,
                                                    const Match3Core::GridRect& /*nextPageArea*/) override
    {
        return true;
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    // Jets aim at the wanted boosters already on the board and at the cells
    // from which such boosters may appear; colour bombs only at the latter,
    // since a hit does not set a colour bomb off.
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

private:
    GoalMech* _goalMech = nullptr;
};

} // namespace Norvellan::Match3
