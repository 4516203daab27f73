/*
 * Parses the text of a version-20 generator block into plain records, one small reader function
 * per element type. Values are stored as they stand: cell indices, directions and colours are
 * checked later, when the importer gets the board area.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockDataV20.h"

#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockFields.h"

namespace Norvellan::Match3 {

namespace {

namespace GeneratorFields = GeneratorBlockFields;

void ReadVariant(const nlohmann::json& object, GeneratorMechBlockDataV20::VariantData& variant)
{
    GeneratorFields::Read(object, "tile", variant.tile);
    GeneratorFields::Read(object, "w", variant.w);
}

void ReadStartTile(const nlohmann::json& object, GeneratorTileData& tile)
{
    // Gives ReadObjects one definite function per element, since the name Read stands for several
    // overloads.
    GeneratorFields::Read(object, tile);
}

void ReadUsualLayout(const nlohmann::json& object, GeneratorLayoutData& layout)
{
    GeneratorFields::Read(object, layout);
}

} // namespace

void GeneratorMechBlockDataV20::ReadJsonText(std::string_view text)
{
    const nlohmann::json object = Match3Core::LevelJsonFields::ParseObject(text);
    Match3Core::LevelJsonFields::Read(object, "colors", colors);
    GeneratorFields::ReadObjects(object, "variants", variants, ReadVariant);
    GeneratorFields::ReadObjects(object, "usuals", usuals, ReadUsualLayout);
    GeneratorFields::ReadObjects(object, "customs", customs, [](const nlohmann::json& record, CustomData& custom) {
        GeneratorFields::Read(record, "layout", custom.layout);
        // These are only the weights that differ from the block's; the importer merges them into a
        // full list.
        GeneratorFields::ReadObjects(record, "variants", custom.variants, ReadVariant);
        GeneratorFields::ReadObjects(record, "startTiles", custom.startTiles, ReadStartTile);
    });
}

} // namespace Norvellan::Match3
