/*
 * Parses the prohibited cells and the allowance marks from the block's JSON text. Indexes are not
 * compared with the board here, as the area is known only to the importer.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusMechBlockDataV40.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void StartBonusMechBlockDataV40::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    Fields::Read(object, "prohibitedCells", prohibitedCells);
    for (const nlohmann::json& record : Fields::ReadArray(object, "allowanceMarks")) {
        AllowanceMarkData mark;
        // A null record still adds a mark, with id 0 and p 0; any other record that is not an
        // object throws.
        if (!record.is_null()) {
            if (!record.is_object())
                throw Match3Core::LevelFormatError("start bonus allowance mark is not an object");
            Fields::Read(record, "id", mark.id);
            Fields::Read(record, "p", mark.p);
        }
        allowanceMarks.push_back(mark);
    }
}

} // namespace Norvellan::Match3
