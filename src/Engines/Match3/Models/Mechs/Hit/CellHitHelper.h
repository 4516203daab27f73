#pragma once

#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class HitMech;
class HitWave;
class ICellHitReactMech;
class MechApi;
class Tile;

// Delivers hits to a cell: the reactors before the tile (order 0 and below),
// the tile, the reactors after it (order 1 and above), each list in ascending
// order with the registry order kept among equals.
class CellHitHelper {
public:
    using TileSet = Match3Core::M3OrderedSet<Tile*>;

    // Distance in cells within which a moving tile counts as being in the cell.
    static constexpr float MOVING_TILE_DETECTOR_SIZE = 0.15f;

    CellHitHelper(HitMech& mech, MechApi& api);

    // Collects and sorts the round's cell reactors.
    void Load();
    void Hit(BoardCell& targetCell, HitWave& hitWave, TileSet* gotHitTiles);
    void Dispose();

    const std::vector<ICellHitReactMech*>& BeforeTileReactMechs() const { return _beforeTileReactMechs; }
    const std::vector<ICellHitReactMech*>& AfterTileReactMechs() const { return _afterTileReactMechs; }

private:
    Tile* FindTileInCell(BoardCell& cell);

    HitMech& _mech;
    MechApi& _api;
    std::vector<ICellHitReactMech*> _beforeTileReactMechs;
    std::vector<ICellHitReactMech*> _afterTileReactMechs;
};

} // namespace Norvellan::Match3
