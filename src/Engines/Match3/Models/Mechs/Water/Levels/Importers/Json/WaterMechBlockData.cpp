/*
 * Reads, checks and interprets water blocks whose layout differs between versions. ReadFields uses
 * a version's Fields to decide which keys to read into one shared record, and Check then validates
 * that record under the version's direction coding. TileDir and LegacyGoals turn the raw numbers
 * into directions and goals, and for direction ids they depend on Check having passed.
 */
#include "Engines/Match3/Models/Mechs/Water/Levels/Importers/Json/WaterMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

using Match3Core::GridDir;

namespace {

bool IsWaterDirId(int id)
{
    return id == GridDir::UP.Id() || id == GridDir::DOWN.Id();
}

} // namespace

// Fields a version lacks are not read and keep their defaults, so a version 20 tile has d at 0 and
// the sponge limit stays 0.
void WaterBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "on", on);
    Json::Read(object, "maxCansOnBoard", maxCansOnBoard);
    if (fields.hasSponges)
        Json::Read(object, "maxSpongesOnBoard", maxSpongesOnBoard);
    // A tile's direction exists in just the versions that have sponges, so one flag governs both.
    const bool hasDir = fields.hasSponges;
    BlockJsonFields::ReadObjects(object, fields.tilesKey, tiles, [hasDir](const nlohmann::json& element, TileData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
        if (hasDir)
            Json::Read(element, "d", item.d);
    });
    Json::Read(object, "row", row);
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
    if (fields.hasGoalDir)
        Json::Read(object, "goalDir", goalDir);
}

void WaterBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea, DirCoding coding,
                             bool declaresGoal) const
{
    const auto invalidDir = [&importerName](int id) {
        return Match3Core::M3Exception(importerName, "invalid water dir", "direction id " + std::to_string(id),
                                       Match3Core::LevelImportResultCode::INVALID_SOURCE);
    };
    for (const TileData& tile : tiles) {
        Match3Core::CheckBlockCellIndex(importerName, "Water tile", tile.p, boardArea);
        CheckBlockColorId(importerName, "Water tile", tile.c);
        // Only direction ids are restricted. Under ZeroIsCan every number has a meaning, so a d of
        // 7 passes and reads as a sponge.
        if (coding == DirCoding::DirId && !IsWaterDirId(tile.d))
            throw invalidDir(tile.d);
    }
    // A goal towards any other direction could never be reached.
    if (coding == DirCoding::DirId && declaresGoal && !IsWaterDirId(goalDir))
        throw invalidDir(goalDir);
}

GridDir WaterBlockRecord::TileDir(const TileData& tile, DirCoding coding)
{
    switch (coding) {
    case DirCoding::AllCans:
        return GridDir::UP;
    case DirCoding::ZeroIsCan:
        return tile.d == 0 ? GridDir::UP : GridDir::DOWN;
    case DirCoding::DirId:
        break;
    }
    // Reached for DirId alone, where Check has limited d to up or down: 4 gives a can and 2 a
    // sponge.
    return GridDir::FromId(tile.d);
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> WaterBlockRecord::LegacyGoals(bool declared, GridDir dir)
{
    // An undeclared goal yields an empty list and dir is ignored; a declared up goal yields one
    // entry with sub id 4.
    if (!declared)
        return {};
    return {{0, dir.Id(), true}};
}

} // namespace Norvellan::Match3
