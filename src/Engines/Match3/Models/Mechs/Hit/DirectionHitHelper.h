#pragma once

#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class HitMech;
class HitWave;
class IDirectionHitReactMech;
class MechApi;
class Tile;

// Delivers hits across the edge between two neighbouring cells: the edge
// reactors, then a tile moving on the edge (along it, else across it).
class DirectionHitHelper {
public:
    using TileSet = Match3Core::M3OrderedSet<Tile*>;

    // Score from which a tile crossing the edge counts: its column (or row)
    // distance to the target cell is subtracted.
    static constexpr float CROSSING_TILE_SCORE = 0.52f;

    DirectionHitHelper(HitMech& mech, MechApi& api);

    void Load();
    // "Направленный удар не может быть выполнен между ячейками, которые
    // расположены не рядом" when the cells are not neighbours.
    void Hit(BoardCell& fromCell, BoardCell& toCell, HitWave& hitWave, float tileDetectorSizeDelta,
             TileSet* gotHitTiles);
    void Dispose();

    const std::vector<IDirectionHitReactMech*>& HitReactMechs() const { return _hitReactMechs; }

    std::string GetM3SenderTitle() const { return "DirectionHitHelper"; }

private:
    Tile* FindTileMovingAlongEdge(const BoardCell& fromCell, const BoardCell& toCell, float delta);
    Tile* FindTileCrossingEdge(const BoardCell& fromCell, const BoardCell& toCell, float delta);

    HitMech& _mech;
    MechApi& _api;
    std::vector<IDirectionHitReactMech*> _hitReactMechs;
};

} // namespace Norvellan::Match3
