#pragma once

#include "Engines/Match3/Models/Mechs/Cover/Cover.h"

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

// A cover that goes once its last button has gone.
class Blanket final : public Cover {
public:
    using Cover::Cover;

    // The present buttons.
    std::vector<Button*> Buttons;
    // Every button the blanket had at load, by idx.
    std::vector<std::unique_ptr<Button>> AllButtons;
};

} // namespace Norvellan::Match3
