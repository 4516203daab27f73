/*
 * Fills the prohibited cell indexes from the block's JSON text. They are kept as read; the
 * importer drops those outside the board area.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusLegacyBlockDataV32.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void StartBonusLegacyBlockDataV32::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    Fields::Read(Fields::ParseObject(text), "poses", poses);
}

} // namespace Norvellan::Match3
