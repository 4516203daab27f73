/*
 * Parses a flower-pot block into the record shared by its versions, checks the record against the
 * board and turns a goal declared in the block into a goal entry. ReadFields has to run first,
 * since Check and LegacyGoals work on the lists it fills.
 */
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/Importers/Json/FlowerPotMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

namespace Norvellan::Match3 {

void FlowerPotBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxPotOnBoard", maxPotOnBoard);
    BlockJsonFields::ReadObjects(object, "pots", pots, [](const nlohmann::json& element, PotData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
    });
    BlockJsonFields::ReadObjects(object, "shelves", shelves, [&](const nlohmann::json& element, ShelfData& item) {
        Json::Read(element, "p1", item.p1);
        Json::Read(element, "p2", item.p2);
        // In version 37 the flag is off and g stays 0 even if the text holds one; the importer
        // numbers those shelves instead.
        if (fields.hasGroups)
            Json::Read(element, "g", item.g);
    });
    // A field whose flag is off keeps its initial 0, so a goalId in a version 44 block is never
    // read.
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void FlowerPotBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    BlockObjectCells shelfCells(importerName, boardArea);
    for (const ShelfData& shelf : shelves)
        shelfCells.Claim("Shelf", Match3Core::GridRect(shelfCells.CellOf("Shelf", shelf.p1), shelfCells.CellOf("Shelf", shelf.p2)));
    // A pot may stand on a shelf cell (it starts in that slot), not on another pot.
    BlockObjectCells potCells(importerName, boardArea);
    for (const PotData& pot : pots) {
        potCells.Claim("Pot", potCells.CellOf("Pot", pot.p));
        CheckBlockColorId(importerName, "Pot", pot.c);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> FlowerPotBlockRecord::LegacyGoals(bool declared) const
{
    // What counts as declared differs by version (goalId above 0 in 37 and 42, goal equal to 1 in
    // 44), so the answer is passed in.
    if (!declared)
        return {};
    // The count is the number of shelves read: four shelves give {4, 0, true}.
    return {{static_cast<int>(shelves.size()), 0, true}};
}

} // namespace Norvellan::Match3
