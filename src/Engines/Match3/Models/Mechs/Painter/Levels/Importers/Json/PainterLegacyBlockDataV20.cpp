/*
 * Fills the version 20 record from JSON text, parsing the whole object before taking its single
 * field.
 */
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterLegacyBlockDataV20.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void PainterLegacyBlockDataV20::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    // An empty list makes GetMinRequiredVersion give 0.
    Fields::Read(object, "marks", marks);
}

} // namespace Norvellan::Match3
