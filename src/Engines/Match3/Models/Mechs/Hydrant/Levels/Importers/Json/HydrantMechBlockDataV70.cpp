/*
 * Reads the hydrant block's JSON into bare numbers and, as a separate step, tests them against the
 * board. Reading puts no range on the numbers, so it is Check that makes them fit to become cells
 * and directions.
 */
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/Importers/Json/HydrantMechBlockDataV70.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

void HydrantMechBlockDataV70::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "hydrants", hydrants, [](const nlohmann::json& element, HydrantData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "od", item.od);
    });
}

void HydrantMechBlockDataV70::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const HydrantData& hydrant : hydrants) {
        Match3Core::CheckBlockCellIndex(importerName, "Hydrant", hydrant.p, boardArea);
        // With outlets 1 and 5, the 1 passes and the 5 throws, which leaves later hydrants
        // untested. An empty list passes, and so does a repeated id.
        for (const int id : hydrant.od)
            if (id < 1 || id > 4)
                throw Match3Core::M3Exception(importerName,
                                              "hydrant at cell index " + std::to_string(hydrant.p) +
                                                  " has outlet direction " + std::to_string(id) + "!",
                                              {}, 2);
    }
}

} // namespace Norvellan::Match3
