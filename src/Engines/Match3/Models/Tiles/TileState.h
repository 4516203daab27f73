#pragma once

#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"

namespace Norvellan::Match3 {

// A Tile's record in a round snapshot; each tile kind derives its own.
class TileState : public Match3Core::BaseTileState {
public:
    bool isColorType = false;
    bool hasColor = false;
    int colorLockCount = 0;
    int movingLockCount = 0;
    int hitLockCount = 0;
};

} // namespace Norvellan::Match3
