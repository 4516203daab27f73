/*
 * Resets a level's library place along with its base data, and picks the round goals out of the
 * level's goal mech, building a new list on each call.
 */
#include "Engines/Match3/Models/Levels/Level.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"

namespace Norvellan::Match3 {

void Level::Clear()
{
    levelId = 0;
    levelLib = 0;
    BaseLevel::Clear();
}

std::vector<LevelGoalData> Level::Goals() const
{
    std::vector<LevelGoalData> goals;
    const auto* goalLevelMech = GetMech<GoalLevelMech>(true);
    if (goalLevelMech == nullptr)
        return goals;
    // Goals with another destination are skipped; the rest keep their order.
    for (const GoalLevelMech::Goal& goal : goalLevelMech->Goals)
        if (goal.DestMechId == MechId::GOAL)
            goals.emplace_back(goal.SrcMechId, goal.Count, goal.SubId);
    return goals;
}

} // namespace Norvellan::Match3
