#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// The view of a spreading element (bush, foliage).
class ISpreadableElementMechListener : public Match3Core::IMechListener {
public:
    virtual ~ISpreadableElementMechListener() = default;
    // After a hit left the element at level 1 or more, and after a level-up.
    virtual void OnElementLevelChanged(BoardCell& elementCell, int elementLevel) = 0;
    virtual void OnElementDestroyed(BoardCell& elementCell) = 0;
    // An element spreads onto the cell; tileToKill (or null) is killed right after.
    virtual void OnElementSpawn(BoardCell& elementCell, int elementLevel, Tile* tileToKill) = 0;
};

} // namespace Norvellan::Match3
