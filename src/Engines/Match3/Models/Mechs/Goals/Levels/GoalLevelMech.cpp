/*
 * Copies the goals offered by the level's goal importer into the level's own list, keeping their
 * order.
 */
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"

#include "Engines/Match3/Models/Mechs/Goals/Levels/IGoalLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void GoalLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // Nothing is cleared first: a second Import without Dispose would append the goals again.
    for (const Goal& goal : importer.GetMech<IGoalLevelMechImporter>().EnumerateGoals())
        Goals.push_back(goal);
}

} // namespace Norvellan::Match3
