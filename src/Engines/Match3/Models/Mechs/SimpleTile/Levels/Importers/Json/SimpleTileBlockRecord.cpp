/*
 * Fills a simple tile record from the block's JSON text, with one reader for every block version:
 * the caller's hasGoals flag decides whether the goals array is looked at.
 */
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileBlockRecord.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"

namespace Norvellan::Match3 {

void SimpleTileBlockRecord::ReadFields(std::string_view text, bool hasGoals)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "tiles", tiles, [](const nlohmann::json& record, TileData& tile) {
        Fields::Read(record, "p", tile.p);
        Fields::Read(record, "c", tile.c);
    });
    Fields::Read(object, "noTiles", noTiles);
    // Without the flag goals stays as it was, even when the text holds a goals array.
    if (hasGoals)
        BlockJsonFields::ReadObjects(object, "goals", goals, [](const nlohmann::json& record, GoalData& goal) {
            Fields::Read(record, "id", goal.id);
            Fields::Read(record, "cnt", goal.cnt);
            Fields::Read(record, "clr", goal.clr);
        });
}

} // namespace Norvellan::Match3
