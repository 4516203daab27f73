#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockDataV20.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void TurnMechBlockDataV20::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    Fields::Read(Fields::ParseObject(text), "count", count);
}

} // namespace Norvellan::Match3
