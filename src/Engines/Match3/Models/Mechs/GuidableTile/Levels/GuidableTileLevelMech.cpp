/*
 * Copies a guidable element's limits and cell positions out of the importer registered under its
 * mech id, and resets them on disposal.
 */
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/GuidableTileLevelMech.h"

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/IGuidableTileLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void GuidableTileLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IGuidableTileLevelMechImporter>(_mechId);
    MaxTotalTiles = blockImporter.GetMaxTotalTileCount();
    MaxTilesOnBoard = blockImporter.GetMaxOnBoardTileCount();
    // Positions are appended to what the lists already hold, so a second Import without Dispose in
    // between would list the cells twice.
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateTilePoses())
        TilePoses.push_back(pos);
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateReceiverPoses())
        ReceiverPoses.push_back(pos);
}

void GuidableTileLevelMech::Dispose()
{
    MaxTotalTiles = 0;
    MaxTilesOnBoard = 0;
    TilePoses.clear();
    ReceiverPoses.clear();
}

} // namespace Norvellan::Match3
