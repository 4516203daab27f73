#pragma once

namespace Norvellan::Match3 {

class Tile;

// A booster mech (line, bomb, jet, colour bomb) as other rules reach it by its id.
class IBoostTileMech {
public:
    virtual ~IBoostTileMech() = default;
    // A new boost tile of the mech, not on the board yet.
    virtual Tile& CreateTile() = 0;
};

} // namespace Norvellan::Match3
