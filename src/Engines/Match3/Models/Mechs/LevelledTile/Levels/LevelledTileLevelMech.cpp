/*
 * Copies an element's block, looked up by its mech id, into the level data and resets that data on
 * Dispose.
 */
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/LevelledTileLevelMech.h"

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/ILevelledTileLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void LevelledTileLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ILevelledTileLevelMechImporter>(_mechId);
    MaxTotal = blockImporter.GetMaxTotalCount();
    MaxOnBoard = blockImporter.GetMaxOnBoardCount();
    // Tiles are appended while the limits are overwritten, so importing again without Dispose
    // would keep the earlier tiles too.
    for (const Item& item : blockImporter.EnumerateItems())
        Items.push_back(item);
    AltModeEnabled = blockImporter.GetAltModeEnabled();
}

void LevelledTileLevelMech::Dispose()
{
    MaxTotal = 0;
    MaxOnBoard = 0;
    Items.clear();
    AltModeEnabled = false;
}

} // namespace Norvellan::Match3
