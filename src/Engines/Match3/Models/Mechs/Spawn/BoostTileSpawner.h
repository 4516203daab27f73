#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;
class SpawnMech;
class Tile;

// Puts a new booster (not on the board yet) into a cell in place of the
// cell's tile, as start bonuses, magic time and fail prolongation do.
class BoostTileSpawner {
public:
    // Starts the booster's spawn into the cell and silently kills the tile
    // that stood there, which lets the spawn complete. False when the spawn
    // mech refused the cell (it has dropped the booster then).
    static bool SpawnReplacingFixedTile(MechApi& api, SpawnMech& spawnMech, Tile& boostTile, BoardCell& cell);
};

} // namespace Norvellan::Match3
