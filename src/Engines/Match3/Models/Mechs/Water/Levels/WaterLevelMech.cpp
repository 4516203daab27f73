/*
 * Copies the water block's limits, start row and tiles into the level data, and resets them on
 * disposal.
 */
#include "Engines/Match3/Models/Mechs/Water/Levels/WaterLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/IWaterLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void WaterLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IWaterLevelMechImporter>(MechId::WATER);
    MaxCansOnBoard = blockImporter.GetMaxOnBoardCanCount();
    MaxSpongesOnBoard = blockImporter.GetMaxOnBoardSpongeCount();
    WaterRow = blockImporter.GetStartDrownedRow();
    // Tiles are appended while the numbers above are overwritten, so importing twice without
    // Dispose in between would keep the earlier tiles.
    for (const Tile& tile : blockImporter.EnumerateTiles())
        Tiles.push_back(tile);
}

void WaterLevelMech::Dispose()
{
    // Returns each field to its initial value, leaving the object ready for another import.
    Tiles.clear();
    MaxCansOnBoard = 0;
    MaxSpongesOnBoard = 0;
    WaterRow = 0;
}

} // namespace Norvellan::Match3
