/*
 * Connects boost tiles with the goal mech. Load looks the goal mech up, and the counting and
 * progress methods go through that pointer, doing nothing or returning no value while it is null.
 * For jets, MarkJetHitCellsForOwnGoals marks the cells worth hitting, booster by booster, as the
 * goal's sub id asks.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"

namespace Norvellan::Match3 {

void BoostTileGoalMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
}

void BoostTileGoalMech::Dispose()
{
    _goalMech = nullptr;
}

void BoostTileGoalMech::OnGoalActionDone(int boostTileMechId)
{
    if (_goalMech == nullptr)
        return;
    // One kill is offered to two goals: a used bomb adds 1 under the bomb's mech id and 1 under
    // sub id 0.
    _goalMech->TryIncrementGoalCount(*this, 1, boostTileMechId);
    _goalMech->TryIncrementGoalCount(*this, 1, ANY_BOOST_TILE_SUB_ID);
}

std::optional<Match3Core::M3CountRelation> BoostTileGoalMech::GetAccurateRoundGoalProgress(int goalSubId)
{
    // No value comes back both without a goal mech and when the round has no goal with this sub
    // id.
    const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, goalSubId) : nullptr;
    if (goal == nullptr)
        return std::nullopt;
    return goal->Progress;
}

namespace {

// The booster's visible tiles, then the cells from which such a tile may appear.
template <class TBoostTileMech>
void MarkBoostTilesAndTheirSources(IJetHitCellMarker& marker, MechApi& api, int boostTileMechId)
{
    // A booster whose mech is not found has no tiles to mark, but the search for places where one
    // may appear still runs.
    if (auto* mech = api.FindMech<TBoostTileMech>())
        for (Tile* tile : mech->Tiles)
            JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, api, *tile, 1);
    api.MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), boostTileMechId, false);
}

} // namespace

void BoostTileGoalMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal)
{
    // Sub id 0 passes all four tests below, so such a goal marks for line, bomb, jet and colour
    // bomb in turn; a bomb goal passes only the second.
    const auto wants = [&goal](int boostTileMechId) {
        return goal.SubId == boostTileMechId || goal.SubId == ANY_BOOST_TILE_SUB_ID;
    };
    if (wants(MechId::LINE))
        MarkBoostTilesAndTheirSources<LineMech>(marker, *api, MechId::LINE);
    if (wants(MechId::BOMB))
        MarkBoostTilesAndTheirSources<BombMech>(marker, *api, MechId::BOMB);
    if (wants(MechId::JET))
        MarkBoostTilesAndTheirSources<JetMech>(marker, *api, MechId::JET);
    // A hit does not set a colour bomb off: only where one may appear.
    if (wants(MechId::COLOR_BOMB))
        api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(),
                                                                     MechId::COLOR_BOMB, false);
}

} // namespace Norvellan::Match3
