/*
 * Turns the raw cell indices and colour numbers of a simple tile record into board cells and
 * optional colours. The importer template runs CheckCells when the board area is handed over, so
 * the two Enumerate methods convert indices without testing them again. Both keep the record's
 * order and its duplicates.
 */
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporter.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

namespace {

void CheckIndex(const std::string& importerName, int index, const Match3Core::GridRect& boardArea)
{
    Match3Core::CheckBlockCellIndex(importerName, "Simple tile", index, boardArea);
}

} // namespace

std::vector<SimpleTileLevelMech::Tile> SimpleTileBlockReader::EnumerateTiles(const SimpleTileBlockRecord& record,
                                                                             const Match3Core::GridRect& boardArea)
{
    std::vector<SimpleTileLevelMech::Tile> tiles;
    tiles.reserve(record.tiles.size());
    for (const SimpleTileBlockRecord::TileData& tile : record.tiles) {
        SimpleTileLevelMech::Tile entry{boardArea.GetCellByIndex(tile.p), std::nullopt};
        // Colour 0 or less leaves ColorId empty: a record with c 0 gives a colourless tile, one
        // with c 3 gives colour 3.
        if (tile.c >= 1)
            entry.ColorId = tile.c;
        tiles.push_back(entry);
    }
    return tiles;
}

std::vector<Match3Core::GridCell> SimpleTileBlockReader::EnumerateNoTileCells(const SimpleTileBlockRecord& record,
                                                                             const Match3Core::GridRect& boardArea)
{
    std::vector<Match3Core::GridCell> cells;
    cells.reserve(record.noTiles.size());
    for (const int index : record.noTiles)
        cells.push_back(boardArea.GetCellByIndex(index));
    return cells;
}

// Must be given the same area that the Enumerate methods use later, since an index is valid only
// against that area's size.
void SimpleTileBlockReader::CheckCells(const std::string& importerName, const SimpleTileBlockRecord& record,
                                       const Match3Core::GridRect& boardArea)
{
    for (const SimpleTileBlockRecord::TileData& tile : record.tiles) {
        CheckIndex(importerName, tile.p, boardArea);
        CheckBlockColorId(importerName, "Simple tile", tile.c);
    }
    for (const int index : record.noTiles)
        CheckIndex(importerName, index, boardArea);
}

} // namespace Norvellan::Match3
