/*
 * Reads, checks and interprets the fields shared by the bubble block versions, with flags choosing
 * those a version has.
 */
#include "Engines/Match3/Models/Mechs/Bubble/Levels/Importers/Json/BubbleMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void BubbleBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxTotal", maxTotal);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    // A field whose flag is off is not read even if the text has it, and keeps its default of 0.
    if (fields.hasGenProb)
        BlockJsonFields::Read(object, "genProb", genProb);
    Json::Read(object, "bubbles", bubbles);
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void BubbleBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const int index : bubbles)
        Match3Core::CheckBlockCellIndex(importerName, "Bubble", index, boardArea);
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> BubbleBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // With maxTotal 5 and five placed bubbles the goal is in all mode; with maxTotal 8 and five
    // placed it is a plain count of 8.
    return {{maxTotal, 0, maxTotal == static_cast<int>(bubbles.size())}};
}

} // namespace Norvellan::Match3
