#pragma once

// Readers of the records that the generator block versions share. Include
// from .cpp files only: it brings in nlohmann/json.

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockRecords.h"

namespace Norvellan::Match3::GeneratorBlockFields {

using BlockJsonFields::FindObject;
using BlockJsonFields::Read;
using BlockJsonFields::ReadObjects;
using BlockJsonFields::ThrowNotAnObject;

void Read(const nlohmann::json& object, GeneratorTileData& out);
void Read(const nlohmann::json& object, GeneratorLayoutData& out);
// The object under the key (absent or null keeps the defaults).
void Read(const nlohmann::json& object, std::string_view key, GeneratorTileData& out);
void Read(const nlohmann::json& object, std::string_view key, GeneratorLayoutData& out);

} // namespace Norvellan::Match3::GeneratorBlockFields
