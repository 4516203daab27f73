/*
 * Parses the "line" block into its record and instantiates the reader for versions 20 and 50;
 * another version would not link, as the template body is only here.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/Importers/Json/LineMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

namespace Norvellan::Match3 {

template <int VERSION>
void LineMechBlockData<VERSION>::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    // Values are stored raw: the importer checks p and translates o later.
    BlockJsonFields::ReadObjects(object, "tiles", tiles, [](const nlohmann::json& record, TileData& tile) {
        Fields::Read(record, "p", tile.p);
        Fields::Read(record, "o", tile.o);
    });
    if constexpr (VERSION >= BoostTileBlockData::GEN_VERSION)
        Fields::Read(object, "gen", gen);
}

template struct LineMechBlockData<20>;
template struct LineMechBlockData<50>;

} // namespace Norvellan::Match3
