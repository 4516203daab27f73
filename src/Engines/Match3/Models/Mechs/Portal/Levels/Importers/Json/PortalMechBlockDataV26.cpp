/*
 * Reads a portal block's JSON text into plain cell and direction numbers. Only the shape of the
 * records is checked here; whether the numbers fit the board is left to the importer, which knows
 * the area. Portals keep the order of their records.
 */
#include "Engines/Match3/Models/Mechs/Portal/Levels/Importers/Json/PortalMechBlockDataV26.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

namespace {

namespace Fields = Match3Core::LevelJsonFields;

// An absent or null record keeps its defaults, as the level format's mapper does.
void ReadGateway(const nlohmann::json& portal, const char* key, PortalMechBlockDataV26::GatewayData& gateway)
{
    const auto it = portal.find(key);
    if (it == portal.end() || it->is_null())
        return;
    // Null and a wrong type part ways here: "g1": null leaves p 0 and d 0, while "g1": 5 raises.
    if (!it->is_object())
        throw Match3Core::LevelFormatError(std::string("portal gateway '") + key + "' is not an object");
    Fields::Read(*it, "p", gateway.p);
    Fields::Read(*it, "d", gateway.d);
}

} // namespace

void PortalMechBlockDataV26::ReadJsonText(std::string_view text)
{
    const nlohmann::json object = Fields::ParseObject(text);
    for (const nlohmann::json& record : Fields::ReadArray(object, "portals")) {
        PortalData portal;
        // A null record still adds a portal, with all four numbers 0, so the count matches the
        // array.
        if (!record.is_null()) {
            if (!record.is_object())
                throw Match3Core::LevelFormatError("portal record is not an object");
            ReadGateway(record, "g1", portal.g1);
            ReadGateway(record, "g2", portal.g2);
        }
        // Appended without clearing, so a second read into the same object adds to the first.
        portals.push_back(portal);
    }
}

} // namespace Norvellan::Match3
