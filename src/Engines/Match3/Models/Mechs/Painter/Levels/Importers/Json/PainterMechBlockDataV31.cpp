/*
 * Fills the version 31 record from JSON text, through a parsed object that lasts only for the
 * call.
 */
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterMechBlockDataV31.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void PainterMechBlockDataV31::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    // The key differs from version 20's "marks", though both hold cell indexes.
    Fields::Read(object, "colorGroupMarks", colorGroupMarks);
}

} // namespace Norvellan::Match3
