#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockDataV20.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <string>

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void TurnMechBlockDataV20::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    Fields::Read(Fields::ParseObject(text), "count", count);
    // A budget below 0 would leave the round playing without turns forever.
    if (count < 0)
        throw Match3Core::LevelFormatError("key \"count\" is " + std::to_string(count) + ", not 0 or more");
}

} // namespace Norvellan::Match3
