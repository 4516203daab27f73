/*
 * Parses a grass block's text into two cell index lists, one per grass level; the range check
 * comes later, in the block importer's LoadBoardArea.
 */
#include "Engines/Match3/Models/Mechs/Grass/Levels/Importers/Json/GrassMechBlockDataV71.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void GrassMechBlockDataV71::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "elements1", elements1);
    Json::Read(object, "elements2", elements2);
}

} // namespace Norvellan::Match3
