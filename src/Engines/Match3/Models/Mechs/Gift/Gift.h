#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// One gift on the board. From level 3 on it hides its cell's tile.
class Gift {
public:
    Gift(int idx, BoardCell& cell, const Match3Core::GridCell& pos, int level, bool hasFlower)
        : idx(idx), cell(&cell), pos(pos), level(level), hasFlower(hasFlower)
    {
    }

    // Position in the level's gift list; keys the saved state.
    const int idx;
    BoardCell* cell;
    // The position of cell, kept equal to it.
    Match3Core::GridCell pos;
    int level;
    bool hasFlower;
    Tile* innerTile = nullptr;
};

} // namespace Norvellan::Match3
