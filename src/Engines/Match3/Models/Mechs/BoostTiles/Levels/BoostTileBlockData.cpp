/*
 * Reads the plain-cell booster blocks from JSON and holds the index check and index-to-cell
 * conversion that the block importers call once the board area is known.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTileBlockData.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void BoostTileBlockData::CheckCellIndex(const std::string& importerName, int index,
                                        const Match3Core::GridRect& boardArea)
{
    Match3Core::CheckBlockCellIndex(importerName, "Boost tile", index, boardArea);
}

std::vector<Match3Core::GridCell> BoostTileBlockData::CellsOfIndexes(const std::vector<int>& indexes,
                                                                     const Match3Core::GridRect& boardArea)
{
    // Order and repeats are kept, so {3, 3} gives the same cell twice. Nothing is range-checked
    // here; CheckCellIndex has to run first.
    std::vector<Match3Core::GridCell> cells;
    cells.reserve(indexes.size());
    for (const int index : indexes)
        cells.push_back(boardArea.GetCellByIndex(index));
    return cells;
}

void ReadBoostTilePosesBlock(std::string_view text, bool withGen, std::vector<int>& tiles, int& gen)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    Fields::Read(object, "tiles", tiles);
    // A version 20 block leaves gen as it was, even when the text has that key.
    if (withGen)
        Fields::Read(object, "gen", gen);
}

} // namespace Norvellan::Match3
