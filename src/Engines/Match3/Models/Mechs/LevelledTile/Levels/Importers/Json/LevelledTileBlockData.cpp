/*
 * Fills one shared record from a levelled tile block's JSON, checks its tiles, and turns goals
 * stored in the block itself into LegacyGoal lists. A version's ReadJsonText passes ReadFields the
 * keys it has, and members whose keys are not asked for keep their defaults. Check and the goal
 * methods work on the filled record, so ReadFields must have run first.
 */
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

namespace Norvellan::Match3 {

void LevelledTileBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxTotal", maxTotal);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    BlockJsonFields::ReadObjects(object, fields.itemsKey, items,
                                 [&fields](const nlohmann::json& element, LevelledTileData& item) {
                                     Json::Read(element, "p", item.p);
                                     Json::Read(element, "l", item.l);
                                     // Without a colour key c stays 0, which the importer hands on
                                     // as no colour.
                                     if (fields.hasColor)
                                         Json::Read(element, "c", item.c);
                                 });
    if (fields.hasGoalId || fields.hasGoal)
        Json::Read(object, "goalCount", goalCount);
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasIsGoalAll)
        Json::Read(object, "isGoalAll", isGoalAll);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
    // The "goal" key is a number under hasGoal but an object here, hence two flags. If the key is
    // absent, goalMode stays 0 and no goal is declared.
    if (fields.hasGoalRecord && object.contains("goal")) {
        const nlohmann::json& record = object.at("goal");
        if (!record.is_object())
            throw Match3Core::LevelFormatError("goal is not an object");
        Json::Read(record, "m", goalMode);
        Json::Read(record, "c", goalRecordCount);
    }
    if (fields.hasAltMode)
        Json::Read(object, "altMode", altMode);
}

void LevelledTileBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea,
                                    int maxLevel) const
{
    for (const LevelledTileData& item : items) {
        // The importer later turns p into a cell, so an index off the board has to be stopped
        // here.
        Match3Core::CheckBlockCellIndex(importerName, "Tile", item.p, boardArea);
        // A tile without levels could never be collected.
        if (item.l < 1 || item.l > maxLevel)
            throw Match3Core::M3Exception(importerName,
                                          "Tile level " + std::to_string(item.l) + " is not from 1 to "
                                              + std::to_string(maxLevel) + "!",
                                          {}, 2);
        CheckBlockColorId(importerName, "Tile", item.c);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> LevelledTileBlockRecord::AllOrCountGoal(bool declared) const
{
    return GoalMechMissingBlockImporter::LegacyGoal::AllOrCount(declared, isGoalAll, static_cast<int>(items.size()),
                                                                goalCount);
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> CookieMechBlockDataV20::LegacyGoals(bool declared) const
{
    // This version has no all flag, so all mode is inferred: with 12 cookies placed, a goalCount
    // of 12 means all and 8 means just 8. In all mode both counts are equal, so goalCount serves
    // for either.
    return GoalMechMissingBlockImporter::LegacyGoal::AllOrCount(
        declared, goalCount == static_cast<int>(items.size()), goalCount, goalCount);
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> FilmReelMechBlockDataV54::LegacyGoals(bool declared) const
{
    // With 5 reels placed, m 1 gives a goal of 5, while m 2 with c 3 gives 3.
    return GoalMechMissingBlockImporter::LegacyGoal::AllOrCount(declared, goalMode == 1,
                                                                static_cast<int>(items.size()), goalRecordCount);
}

} // namespace Norvellan::Match3
