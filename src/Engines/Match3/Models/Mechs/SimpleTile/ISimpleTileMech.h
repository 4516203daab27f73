#pragma once

namespace Norvellan::Match3 {

class Tile;

// What the mech API asks of the simple-tile mech.
class ISimpleTileMech {
public:
    virtual ~ISimpleTileMech() = default;
    // A new simple tile of the mech, not on the board yet.
    virtual Tile& CreateTile(bool hasColor, int colorId) = 0;
};

} // namespace Norvellan::Match3
