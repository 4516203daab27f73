#pragma once

#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseMech;
}

namespace Norvellan::Match3 {

class BoardCell;
class Hit;
class IJetHitCellMarker;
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

    // Hypothetical walks: the same reactors in the same order, with one hit
    // of a hypothetical wave that nobody may act on; a reactor stops it where
    // it would absorb a real strong hit. Only the fixed tile counts.
    // Would a strong hit change something in the cell?
    bool TestSomeEffectWillOccurOnCellStrongHit(BoardCell& targetCell, HitWave& hypoWave);
    // For a jet that wants to reach the cell's tile (the cell must hold one):
    // the cell itself, or what the first stopping reactor marks to be removed.
    void MarkJetHitCellsForOwnTileHitReaction(IJetHitCellMarker& marker, BoardCell& targetCell, HitWave& hypoWave,
                                              int hitCount);
    // The same for a jet that wants to reach reactMech in the cell; nothing
    // when reactMech does not take part in the cell's walk.
    void MarkJetHitCellsForCellHitReaction(IJetHitCellMarker& marker, BoardCell& targetCell,
                                           ICellHitReactMech& reactMech, HitWave& hypoWave, int hitCount);
    // True only when a cell reactor before targetMech absorbs the hit.
    bool TestMechIsHidden(BoardCell& targetCell, const Match3Core::BaseMech& targetMech, HitWave& hypoWave);

    const std::vector<ICellHitReactMech*>& BeforeTileReactMechs() const { return _beforeTileReactMechs; }
    const std::vector<ICellHitReactMech*>& AfterTileReactMechs() const { return _afterTileReactMechs; }

private:
    Tile* FindTileInCell(BoardCell& cell);
    // The owner of the cell's fixed tile reacts to the hypothetical hit when
    // the tile may be hit; true when that stopped it.
    bool TryHandleHypoHitByTile(Tile& tile, Match3::Hit& hypoHit);

    HitMech& _mech;
    MechApi& _api;
    std::vector<ICellHitReactMech*> _beforeTileReactMechs;
    std::vector<ICellHitReactMech*> _afterTileReactMechs;
};

} // namespace Norvellan::Match3
