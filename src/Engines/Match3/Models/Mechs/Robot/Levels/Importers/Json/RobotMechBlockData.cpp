/*
 * Turns the JSON text of a robot block into a record and checks it against the board. ReadFields
 * must run first; Check and LegacyGoals work on what it filled in. One record serves three
 * versions, and flags tell which goal field to look for.
 */
#include "Engines/Match3/Models/Mechs/Robot/Levels/Importers/Json/RobotMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

namespace Norvellan::Match3 {

void RobotBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxBatteryOnBoard", maxBatteryOnBoard);
    BlockJsonFields::ReadObjects(object, "batteries", batteries, [](const nlohmann::json& element, BatteryData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
    });
    BlockJsonFields::ReadObjects(object, "roads", roads,
                                 [](const nlohmann::json& element, RoadData& item) { Json::Read(element, "c", item.c); });
    // Read only for a version that has the field. Otherwise goalId stays 0, so a stray goalId in a
    // version 44 block changes nothing.
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void RobotBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    BlockObjectCells batteryCells(importerName, boardArea);
    for (const BatteryData& battery : batteries) {
        batteryCells.Claim("Battery", batteryCells.CellOf("Battery", battery.p));
        CheckBlockColorId(importerName, "Battery", battery.c);
    }
    // Roads may cross each other; each cell only has to be on the board.
    const BlockObjectCells roadCells(importerName, boardArea);
    for (const RoadData& road : roads)
        for (const int index : road.c)
            roadCells.CellOf("Road", index);
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> RobotBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Each road makes one robot, so the road count is the goal's count: three roads ask for 3
    // finished robots.
    return {{static_cast<int>(roads.size()), 0, true}};
}

} // namespace Norvellan::Match3
