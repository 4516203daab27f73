#pragma once

namespace Norvellan::Match3 {

class Tile;

// A mech that may protect a tile from every hit; asked before each tile
// reaction, real or hypothetical.
class ITileHitAffectMech {
public:
    virtual ~ITileHitAffectMech() = default;
    virtual bool TestAllowsTileHit(Tile& tile) = 0;
};

} // namespace Norvellan::Match3
