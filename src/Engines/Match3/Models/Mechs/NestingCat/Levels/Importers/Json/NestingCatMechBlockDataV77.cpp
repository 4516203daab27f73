/*
 * Reads the nesting-cat block from JSON text and then checks it against the board. The two steps
 * are separate because the cell check needs the board area, which the text alone does not give.
 */
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/Importers/Json/NestingCatMechBlockDataV77.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void NestingCatMechBlockDataV77::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "cats", cats, [](const nlohmann::json& element, NestingCatData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "clrs", item.clrs);
    });
}

void NestingCatMechBlockDataV77::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const NestingCatData& cat : cats) {
        Match3Core::CheckBlockCellIndex(importerName, "Nesting cat", cat.p, boardArea);
        // A cat's first colour belongs to order 0, so an empty list would leave even the starting
        // cat without one.
        if (cat.clrs.empty())
            throw Match3Core::M3Exception(importerName,
                                          "nesting cat at cell index " + std::to_string(cat.p) + " has no colours!", {}, 2);
        // The number 0 passes the sign test, since it asks for a draw: clrs [0, 3] means a drawn
        // colour for order 0 and colour 3 for order 1.
        for (const int colorId : cat.clrs) {
            if (colorId < 0)
                throw Match3Core::M3Exception(importerName, "nesting cat colour " + std::to_string(colorId) + " is below 0!",
                                              {}, 2);
            CheckBlockColorId(importerName, "Nesting cat", colorId);
        }
    }
}

} // namespace Norvellan::Match3
