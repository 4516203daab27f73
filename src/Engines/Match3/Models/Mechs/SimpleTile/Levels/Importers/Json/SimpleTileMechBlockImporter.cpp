#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporter.h"

namespace Norvellan::Match3 {

namespace {

void CheckIndex(const std::string& importerName, int index, const Match3Core::GridRect& boardArea)
{
    const long long cellCount = boardArea.rowCount > 0 && boardArea.colCount > 0
                                    ? static_cast<long long>(boardArea.rowCount) * boardArea.colCount
                                    : 0;
    if (index < 0 || index >= cellCount)
        throw Match3Core::M3Exception(importerName,
                                      "Simple tile cell index " + std::to_string(index) + " is out of the board area "
                                          + boardArea.ToString() + "!",
                                      {}, 2);
}

} // namespace

std::vector<SimpleTileLevelMech::Tile> SimpleTileBlockReader::EnumerateTiles(const SimpleTileBlockRecord& record,
                                                                             const Match3Core::GridRect& boardArea)
{
    std::vector<SimpleTileLevelMech::Tile> tiles;
    tiles.reserve(record.tiles.size());
    for (const SimpleTileBlockRecord::TileData& tile : record.tiles) {
        SimpleTileLevelMech::Tile entry{boardArea.GetCellByIndex(tile.p), std::nullopt};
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

void SimpleTileBlockReader::CheckCells(const std::string& importerName, const SimpleTileBlockRecord& record,
                                       const Match3Core::GridRect& boardArea)
{
    for (const SimpleTileBlockRecord::TileData& tile : record.tiles)
        CheckIndex(importerName, tile.p, boardArea);
    for (const int index : record.noTiles)
        CheckIndex(importerName, index, boardArea);
}

} // namespace Norvellan::Match3
