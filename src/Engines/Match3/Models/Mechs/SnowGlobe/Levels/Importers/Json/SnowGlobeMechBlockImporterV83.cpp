/*
 * Turns the JSON text of a snow globe block into globes with a board cell, a level and a
 * variation. The text is first read into plain numbers, Check rejects globes that are out of
 * range, and EnumerateGlobes converts each cell index to a cell of the board area.
 */
#include "Engines/Match3/Models/Mechs/SnowGlobe/Levels/Importers/Json/SnowGlobeMechBlockImporterV83.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void SnowGlobeMechBlockDataV83::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxTotal", maxTotal);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    BlockJsonFields::ReadObjects(object, "globes", globes, [](const nlohmann::json& element, GlobeData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "l", item.l);
        Json::Read(element, "v", item.v);
    });
}

// Throws at the first bad globe. Level 3 with variation 0 passes, since 0 asks for a drawn look,
// while level 0 or variation 4 throws. The two limits are left alone: a board limit below 1 is
// legal and means no limit.
void SnowGlobeMechBlockDataV83::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const GlobeData& globe : globes) {
        Match3Core::CheckBlockCellIndex(importerName, "Snow globe", globe.p, boardArea);
        // A globe without levels could never be collected, and a look the view lacks would not show.
        if (globe.l < 1 || globe.l > 3 || globe.v < 0 || globe.v > 3)
            throw Match3Core::M3Exception(importerName,
                                          "Snow globe level " + std::to_string(globe.l) + " or variation "
                                              + std::to_string(globe.v) + " is out of range!",
                                          {}, 2);
    }
}

SnowGlobeMechBlockImporterV83::SnowGlobeMechBlockImporterV83()
    : ElementBlockImporter<SnowGlobeMechBlockDataV83>(MechId::SNOW_GLOBE, "SnowGlobeMechBlockImporter")
{
}

// Keeps the order of the block, which becomes the order in which the mech creates the globes and
// draws their looks.
std::vector<SnowGlobeLevelMech::SnowGlobe> SnowGlobeMechBlockImporterV83::EnumerateGlobes() const
{
    std::vector<SnowGlobeLevelMech::SnowGlobe> globes;
    for (const auto& globe : Data().globes)
        globes.push_back({BoardArea().GetCellByIndex(globe.p), globe.l, globe.v});
    return globes;
}

} // namespace Norvellan::Match3
