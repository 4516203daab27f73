/*
 * Starts the booster's spawn first and kills the old tile second, so that the tile's leaving finds
 * a pending spawn to finish.
 */
#include "Engines/Match3/Models/Mechs/Spawn/BoostTileSpawner.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"

namespace Norvellan::Match3 {

bool BoostTileSpawner::SpawnReplacingFixedTile(MechApi& api, SpawnMech& spawnMech, Tile& boostTile, BoardCell& cell)
{
    // Noted before the start: in an empty cell the spawn finishes at once, and the fixed tile
    // found afterwards would be the booster itself.
    const bool cellHeldTile = cell.fixedTile != nullptr;
    if (!spawnMech.StartSpawnProcess(boostTile, cell))
        return false;
    if (cellHeldTile && cell.fixedTile != nullptr)
        api.KillTile(*cell.fixedTile, true);
    return true;
}

} // namespace Norvellan::Match3
