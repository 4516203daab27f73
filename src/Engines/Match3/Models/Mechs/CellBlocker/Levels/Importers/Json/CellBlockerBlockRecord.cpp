/*
 * Turns a block's JSON text into entries, tests them against the board, and supplies the
 * importer's name and the goal an older version declares. The version structs choose through
 * Fields which keys are read, so one reader serves them all. ReadFields has to run before Check,
 * because it stores the cell kind and minimum level that Check uses.
 */
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void CellBlockerBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    // Only a view is kept, so the text behind it must outlive the record; the versions pass string
    // literals.
    _cellKind = fields.cellKind;
    _minLevel = fields.minLevel;
    const nlohmann::json object = Json::ParseObject(text);
    if (fields.cellsOnly) {
        std::vector<int> cells;
        Json::Read(object, fields.listKey, cells);
        // A bare index 12 becomes an entry with p 12 and l, f and v left at 0.
        for (const int cell : cells)
            elems.push_back({.p = cell});
    } else {
        BlockJsonFields::ReadObjects(object, fields.listKey, elems, [](const nlohmann::json& element, Entry& entry) {
            Json::Read(element, "p", entry.p);
            Json::Read(element, "l", entry.l);
            Json::Read(element, "f", entry.f);
            Json::Read(element, "v", entry.v);
        });
    }
    // A key that is not asked for leaves its field at 0, which the versions' goal tests take as no
    // goal.
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
    if (fields.hasAltMode)
        Json::Read(object, "altMode", altMode);
}

void CellBlockerBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const Entry& entry : elems) {
        Match3Core::CheckBlockCellIndex(importerName, _cellKind, entry.p, boardArea);
        // With a minimum of 1, level 0 throws and level 1 passes; the default INT_MIN lets every
        // level through.
        if (entry.l < _minLevel)
            throw Match3Core::M3Exception(importerName,
                                          std::string(_cellKind) + " at cell index " + std::to_string(entry.p)
                                              + " has level " + std::to_string(entry.l) + ", below "
                                              + std::to_string(_minLevel) + "!",
                                          {}, 2);
    }
}

std::string_view CellBlockerImporterName(int mechId)
{
    switch (mechId) {
    case MechId::ICE:
        return "IceMechBlockImporter";
    case MechId::CHAIN:
        return "ChainMechBlockImporter";
    case MechId::ICE_BLOCK:
        return "IceBlockMechBlockImporter";
    case MechId::POPCORN:
        return "PopcornMechBlockImporter";
    case MechId::SCULPT:
        return "SculptMechBlockImporter";
    case MechId::CAMERA:
        return "CameraMechBlockImporter";
    case MechId::GRASS_SACK:
        return "GrassSackMechBlockImporter";
    default:
        return "CellBlockerBlockImporter";
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> CellBlockerBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Three entries give one goal with a count of 3; an empty list still gives one, with 0.
    return {{static_cast<int>(elems.size()), 0, true}};
}

} // namespace Norvellan::Match3
