#pragma once

#include "Engines/Match3/Models/Mechs/BaseBox/Levels/BaseBoxLevelMech.h"

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;
class Tile;

// One box on the board: its level and the tile it hides.
class BaseBox {
public:
    BaseBox(const BaseBoxLevelMech::BaseBox& srcBox, BoardCell& cell, int idx)
        : idx(idx), Cell(&cell), Level(srcBox.Level)
    {
    }
    virtual ~BaseBox() = default;
    BaseBox(const BaseBox&) = delete;
    BaseBox& operator=(const BaseBox&) = delete;

    // Once per box at post-load, before it hides its cell's tile; a load
    // result code, 0 when fine.
    virtual int PostLoad(MechApi& api) = 0;

    void SetHiddenTile(Tile* tile) { HiddenTile = tile; }
    void DecrementLevel() { --Level; }
    void ChangeCell(BoardCell& cell) { Cell = &cell; }

    // Position in the level's box list; keys the saved state.
    const int idx;
    BoardCell* Cell;
    int Level;
    Tile* HiddenTile = nullptr;
};

} // namespace Norvellan::Match3
