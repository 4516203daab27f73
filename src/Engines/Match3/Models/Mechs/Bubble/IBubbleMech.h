#pragma once

namespace Norvellan::Match3 {

class Tile;

// What the tile generator asks of the bubble mech.
class IBubbleMech {
public:
    virtual ~IBubbleMech() = default;
    // The generator has just made the tile and its bubble roll came true:
    // the tile gets a bubble when the bubble mech's rules allow one.
    virtual void TryGenerateBubbleOnTile(Tile& targetTile) = 0;
};

} // namespace Norvellan::Match3
