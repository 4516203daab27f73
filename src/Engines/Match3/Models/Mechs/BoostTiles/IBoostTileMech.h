#pragma once

namespace Norvellan::Match3 {

class BoostEffectOptions;
class IParquetCarryProcess;
class MechApi;
class Tile;

// A booster mech (line, bomb, jet, colour bomb) as other rules reach it by
// its id: combos, start bonuses, fail prolongation, magic time, debug tools.
// Every operation ignores tiles and options of another booster.
class IBoostTileMech {
public:
    virtual ~IBoostTileMech() = default;
    // The booster mech that owns the tile, or null for any other owner: the
    // round's remembered cast of the owner, not a cross cast that walks its
    // hierarchy (swaps and hits ask this of ordinary tiles all the time).
    static IBoostTileMech* OfTile(const MechApi& api, const Tile& tile);
    // A new boost tile of the mech, not on the board yet (the caller places it).
    virtual Tile& CreateTile() = 0;
    // Runs the effect the options describe; kills no tile.
    virtual void TriggerBoostEffect(BoostEffectOptions& effectOptions) = 0;
    // Kills the tile while the mech still owns it; the boost tile goal counts it.
    virtual void TryKillTile(Tile& tile) = 0;
    // Fires the tile: cell lock, kill, effect.
    virtual void TryTriggerTile(Tile& tile) = 0;
    // Options for a firing from the tile, or none for another booster's tile.
    // The record goes back to the mech when its effect has started.
    virtual BoostEffectOptions* GetEffectOptions(Tile& tile, IParquetCarryProcess* parentParquetCarryProcess) = 0;
};

} // namespace Norvellan::Match3
