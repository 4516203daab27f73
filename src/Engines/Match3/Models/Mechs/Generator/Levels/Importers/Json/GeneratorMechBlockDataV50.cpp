/*
 * Parses the text of a version-50 generator block into plain records. The usual generators share
 * one properties object while each custom generator has its own, and ReadProps reads both kinds,
 * so they accept the same keys. Missing nested objects leave the defaults in place.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockDataV50.h"

#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockFields.h"

namespace Norvellan::Match3 {

namespace {

namespace GeneratorFields = GeneratorBlockFields;
using Data = GeneratorMechBlockDataV50;

void ReadTile(const nlohmann::json& object, GeneratorTileData& tile)
{
    GeneratorFields::Read(object, tile);
}

void ReadLayout(const nlohmann::json& object, GeneratorLayoutData& layout)
{
    GeneratorFields::Read(object, layout);
}

void ReadDropItem(const nlohmann::json& object, Data::DropItemData& item)
{
    GeneratorFields::Read(object, "t", item.t);
    Match3Core::LevelJsonFields::Read(object, "b", item.b);
}

void ReadProps(const nlohmann::json& object, Data::PropsData& props)
{
    // Weights carry no tile of their own: the third weight belongs to the third entry of the
    // block's tiles. The lengths are not compared here.
    GeneratorFields::Read(object, "w", props.w);
    Match3Core::LevelJsonFields::Read(object, "wl", props.wl);
    // Without a drop object the flags stay 0 and the item list empty, so the generator has no
    // fixed drops.
    if (const nlohmann::json* drop = GeneratorFields::FindObject(object, "d")) {
        Match3Core::LevelJsonFields::Read(*drop, "f", props.d.f);
        GeneratorFields::ReadObjects(*drop, "i", props.d.i, ReadDropItem);
    }
    GeneratorFields::Read(object, "bp", props.bp);
    GeneratorFields::ReadObjects(object, "vi", props.vi, ReadTile);
}

} // namespace

void GeneratorMechBlockDataV50::ReadJsonText(std::string_view text)
{
    const nlohmann::json object = Match3Core::LevelJsonFields::ParseObject(text);
    Match3Core::LevelJsonFields::Read(object, "colors", colors);
    GeneratorFields::ReadObjects(object, "tiles", tiles, ReadTile);
    if (const nlohmann::json* found = GeneratorFields::FindObject(object, "usuals")) {
        GeneratorFields::ReadObjects(*found, "layouts", usuals.layouts, ReadLayout);
        // Without properties the weight list stays empty, which GeneratorLevelMech accepts only if
        // there are no tile variants either.
        if (const nlohmann::json* props = GeneratorFields::FindObject(*found, "props"))
            ReadProps(*props, usuals.props);
    }
    GeneratorFields::ReadObjects(object, "customs", customs, [](const nlohmann::json& record, CustomData& custom) {
        GeneratorFields::Read(record, "l", custom.l);
        if (const nlohmann::json* props = GeneratorFields::FindObject(record, "p"))
            ReadProps(*props, custom.p);
    });
}

} // namespace Norvellan::Match3
