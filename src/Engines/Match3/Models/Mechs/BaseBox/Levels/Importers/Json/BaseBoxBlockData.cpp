/*
 * Turns a block's JSON text into a record, checks it and states the goal that some versions carry.
 * ReadFields has to run first: Check walks the boxes it filled, and LegacyGoals counts them.
 */
#include "Engines/Match3/Models/Mechs/BaseBox/Levels/Importers/Json/BaseBoxBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void BaseBoxBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    const bool hasColor = fields.hasColor;
    BlockJsonFields::ReadObjects(object, "boxes", boxes, [hasColor](const nlohmann::json& element, BoxData& box) {
        Json::Read(element, "p", box.p);
        Json::Read(element, "l", box.l);
        // Without hasColor, c keeps its default 0, which Check lets through and the importer turns
        // into no colour.
        if (hasColor)
            Json::Read(element, "c", box.c);
    });
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void BaseBoxBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const BoxData& box : boxes) {
        Match3Core::CheckBlockCellIndex(importerName, "Box", box.p, boardArea);
        // Below 0 is no colour to other blocks; here 0 already means a drawn one.
        if (box.c < 0)
            throw Match3Core::M3Exception(importerName, "Box colour " + std::to_string(box.c) + " is below 0!", {}, 2);
        CheckBlockColorId(importerName, "Box", box.c);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> BaseBoxBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Three boxes give {3, 0, true}. The count is of boxes, not of levels, so a level 5 box adds 1
    // like any other.
    return {{static_cast<int>(boxes.size()), 0, true}};
}

} // namespace Norvellan::Match3
