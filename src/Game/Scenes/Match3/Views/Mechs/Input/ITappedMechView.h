#pragma once

#include "Engines/Match3Core/Grid/GridPoint.h"

namespace Norvellan::Match3 {
class BoardCell;
}

namespace Norvellan::Game {

// Mech views whose board objects answer a tap that starts no action. Lower
// orders are asked first; a view of order 0 that shows something ends the
// tap before the tile itself is asked.
class ITappedMechView {
public:
    virtual ~ITappedMechView() = default;
    virtual int TapEffectOrder() const = 0;
    // tapPoint: the touch as a fractional grid position. True when the view
    // showed a reaction.
    virtual bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) = 0;
};

// Tile views that answer a tap on their tile.
class ITappedTileView {
public:
    virtual ~ITappedTileView() = default;
    virtual void ShowTapEffect() = 0;
};

} // namespace Norvellan::Game
