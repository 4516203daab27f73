#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class Blanket;
class BoardCell;

// A blanket's button: hits lower its level, and a button hit at level 1 goes.
class Button {
public:
    Button(int idx, BoardCell& cell, int level, Blanket& parent) : idx(idx), Cell(&cell), Level(level), ParentBlanket(&parent) {}

    // Its index in its blanket; indexes the saved levels.
    int idx;
    BoardCell* Cell;
    int Level;
    Blanket* ParentBlanket;
};

// A rectangle of cells under which everything is hidden and frozen until the
// blanket's last button has gone.
class Blanket {
public:
    Blanket(int idx, const Match3Core::GridRect& rect) : idx(idx), Rect(rect) {}

    // Its position in the level's list; indexes the saved state.
    int idx;
    Match3Core::GridRect Rect;
    // Row by row, left to right.
    std::vector<BoardCell*> Cells;
    // One list per local row, top row first.
    std::vector<std::vector<BoardCell*>> CellRows;
    // The present buttons.
    std::vector<Button*> Buttons;
    // Every button the blanket had at load, by idx.
    std::vector<std::unique_ptr<Button>> AllButtons;
};

} // namespace Norvellan::Match3
