#pragma once

// Include from .cpp files only: it brings in nlohmann/json.

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Mechs/SquareObject/Levels/Importers/Json/SquareBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3::SquareBlockFields {

// The array under the key of {p, l} squares.
inline void ReadSquares(const nlohmann::json& object, std::string_view key, std::vector<SquareBlockData>& out)
{
    BlockJsonFields::ReadObjects(object, key, out, [](const nlohmann::json& element, SquareBlockData& item) {
        Match3Core::LevelJsonFields::Read(element, "p", item.p);
        Match3Core::LevelJsonFields::Read(element, "l", item.l);
    });
}

} // namespace Norvellan::Match3::SquareBlockFields
