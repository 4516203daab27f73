#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockDataV20.h"

#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockFields.h"

namespace Norvellan::Match3 {

namespace {

namespace Fields = GeneratorBlockFields;

void ReadVariant(const nlohmann::json& object, GeneratorMechBlockDataV20::VariantData& variant)
{
    Fields::Read(object, "tile", variant.tile);
    Fields::Read(object, "w", variant.w);
}

void ReadTile(const nlohmann::json& object, GeneratorTileData& tile)
{
    Fields::Read(object, tile);
}

void ReadLayout(const nlohmann::json& object, GeneratorLayoutData& layout)
{
    Fields::Read(object, layout);
}

} // namespace

void GeneratorMechBlockDataV20::ReadJsonText(std::string_view text)
{
    const nlohmann::json object = Match3Core::LevelJsonFields::ParseObject(text);
    Match3Core::LevelJsonFields::Read(object, "colors", colors);
    Fields::ReadObjects(object, "variants", variants, ReadVariant);
    Fields::ReadObjects(object, "usuals", usuals, ReadLayout);
    Fields::ReadObjects(object, "customs", customs, [](const nlohmann::json& record, CustomData& custom) {
        Fields::Read(record, "layout", custom.layout);
        Fields::ReadObjects(record, "variants", custom.variants, ReadVariant);
        Fields::ReadObjects(record, "startTiles", custom.startTiles, ReadTile);
    });
}

} // namespace Norvellan::Match3
