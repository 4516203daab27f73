/*
 * Copies the simple tile block's start tiles and no-tile cells out of the importer into plain
 * lists that the simple tile mech reads while a round loads.
 */
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/SimpleTileLevelMech.h"

#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/ISimpleTileLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void SimpleTileLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ISimpleTileLevelMechImporter>();
    // Appends without clearing, so a second Import with no Dispose in between adds to the old
    // entries.
    for (const Tile& tile : blockImporter.EnumerateTiles())
        Tiles.push_back(tile);
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateNoTileCells())
        NoTilePoses.push_back(pos);
}

void SimpleTileLevelMech::Dispose()
{
    Tiles.clear();
    NoTilePoses.clear();
}

} // namespace Norvellan::Match3
