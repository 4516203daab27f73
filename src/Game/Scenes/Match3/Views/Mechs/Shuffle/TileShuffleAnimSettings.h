#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Game {

// One shuffled tile's part in the shuffle: the cell it moves half-way
// towards (its partner's, or its own when it has none) and when it starts.
struct TileShuffleAnimSettings {
    TileShuffleAnimSettings(Match3Core::GridCell swapCell, float delay) : swapCell(swapCell), delay(delay) {}

    Match3Core::GridCell swapCell;
    // Seconds after the animations start.
    float delay = 0.0f;
};

} // namespace Norvellan::Game
