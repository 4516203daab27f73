#pragma once

namespace Norvellan::Match3 {

class Tile;

// A mech that may protect a tile from every hit; asked before each tile
// reaction, real or hypothetical.
class ITileHitAffectMech {
public:
    virtual ~ITileHitAffectMech() = default;
    virtual bool TestAllowsTileHit(Tile& tile) = 0;

    // False while the mech protects no tile, and the hit mech does not ask it.
    // A mech raises it whenever it takes on something that may protect a
    // tile and may drop it when asked while it holds nothing; one that never
    // drops it is always asked.
    bool MayRefuseTileHits() const { return _mayRefuseTileHits; }

protected:
    void SetMayRefuseTileHits(bool mayRefuse) { _mayRefuseTileHits = mayRefuse; }

private:
    bool _mayRefuseTileHits = true;
};

} // namespace Norvellan::Match3
