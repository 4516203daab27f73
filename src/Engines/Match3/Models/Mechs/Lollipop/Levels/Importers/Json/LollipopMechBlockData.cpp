/*
 * Turns the JSON text of a lollipop block into a record, checks its cells and colours and derives
 * the block's own goal from it. The three versions share this one reader and differ in the Fields
 * flags they pass. ReadFields has to come first, since Check and LegacyGoals work on what it
 * filled in.
 */
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/Importers/Json/LollipopMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void LollipopBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxTotal", maxTotal);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    BlockJsonFields::ReadObjects(object, "lollipops", lollipops, [](const nlohmann::json& element, LollipopData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
    });
    // Versions 35 and 44 each set one flag and share the count and the all mode; version 55 sets
    // neither, so all four goal fields keep their defaults.
    if (fields.hasGoalId || fields.hasGoal) {
        Json::Read(object, "goalCount", goalCount);
        Json::Read(object, "isGoalAll", isGoalAll);
    }
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void LollipopBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const LollipopData& lollipop : lollipops) {
        Match3Core::CheckBlockCellIndex(importerName, "Lollipop", lollipop.p, boardArea);
        CheckBlockColorId(importerName, "Lollipop", lollipop.c);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> LollipopBlockRecord::LegacyGoals(bool declared) const
{
    return GoalMechMissingBlockImporter::LegacyGoal::AllOrCount(declared, isGoalAll,
                                                                static_cast<int>(lollipops.size()), goalCount);
}

} // namespace Norvellan::Match3
