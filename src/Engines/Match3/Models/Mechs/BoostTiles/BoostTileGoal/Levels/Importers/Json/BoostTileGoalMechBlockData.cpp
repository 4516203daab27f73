/*
 * Fills the goal records from the block's JSON text, with two flags standing for the differences
 * between the versions.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/Levels/Importers/Json/BoostTileGoalMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"

namespace Norvellan::Match3 {

void BoostTileGoalBlockRecord::ReadFields(std::string_view text, bool hasGoals, bool hasGoalIds)
{
    namespace Fields = Match3Core::LevelJsonFields;
    // Parsing comes before the flag test, so a version 55 block also passes through ParseObject
    // although no goals are read from it.
    const nlohmann::json object = Fields::ParseObject(text);
    if (!hasGoals)
        return;
    BlockJsonFields::ReadObjects(object, "goals", goals, [hasGoalIds](const nlohmann::json& record, GoalData& goal) {
        if (hasGoalIds)
            Fields::Read(record, "id", goal.id);
        Fields::Read(record, "cnt", goal.cnt);
        Fields::Read(record, "m", goal.m);
    });
}

} // namespace Norvellan::Match3
