/*
 * Fills the shared tile and layout records from JSON, either from the object itself or from one
 * nested under a key, which the keyed overloads find and pass on to the plain ones.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockFields.h"

namespace Norvellan::Match3::GeneratorBlockFields {

void Read(const nlohmann::json& object, GeneratorTileData& out)
{
    Match3Core::LevelJsonFields::Read(object, "m", out.m);
    Match3Core::LevelJsonFields::Read(object, "t", out.t);
}

void Read(const nlohmann::json& object, GeneratorLayoutData& out)
{
    Match3Core::LevelJsonFields::Read(object, "p", out.p);
    Match3Core::LevelJsonFields::Read(object, "d", out.d);
}

void Read(const nlohmann::json& object, std::string_view key, GeneratorTileData& out)
{
    // Without such an object, out keeps the values it came with.
    if (const nlohmann::json* found = FindObject(object, key))
        Read(*found, out);
}

void Read(const nlohmann::json& object, std::string_view key, GeneratorLayoutData& out)
{
    if (const nlohmann::json* found = FindObject(object, key))
        Read(*found, out);
}

} // namespace Norvellan::Match3::GeneratorBlockFields
