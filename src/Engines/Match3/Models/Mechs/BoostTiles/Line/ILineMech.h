#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3Core/Grid/GridOrient.h"

namespace Norvellan::Match3 {

// What the mech API and other rules ask of the line mech besides the
// booster operations. IBoostTileMech is a virtual base, shared with the
// line mech's booster base.
class ILineMech : public virtual IBoostTileMech {
public:
    using IBoostTileMech::CreateTile;
    // A new line tile with the orientation, not on the board yet.
    virtual Tile& CreateTile(Match3Core::GridOrient orient) = 0;
};

} // namespace Norvellan::Match3
