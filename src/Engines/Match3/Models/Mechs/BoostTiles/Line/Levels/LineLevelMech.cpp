/*
 * Appends the importer's line entries to Tiles in their order; nothing is cleared first, so a
 * second Import would add them again.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/LineLevelMech.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/ILineLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void LineLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    for (const Tile& tile : importer.GetMech<ILineLevelMechImporter>().EnumerateTiles())
        Tiles.push_back(tile);
}

} // namespace Norvellan::Match3
