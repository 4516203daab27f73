#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileBlockRecord.h"

#include <vector>

namespace Norvellan::Match3 {

// The colour goals that simple tile blocks of versions 20 and 44 carry: one
// (count, colour, not all) per entry, in order.
inline std::vector<GoalMechMissingBlockImporter::LegacyGoal> SimpleTileLegacyGoals(const SimpleTileBlockRecord& record)
{
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> goals;
    goals.reserve(record.goals.size());
    for (const SimpleTileBlockRecord::GoalData& goal : record.goals)
        goals.push_back({goal.cnt, goal.clr, false});
    return goals;
}

} // namespace Norvellan::Match3
