#pragma once

#include "Core/Event.h"
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose elements hide whole cells (hollow, jam); the mech API keeps the
// union of their hidden cells.
class ICellsHidingMech {
public:
    virtual ~ICellsHidingMech() = default;
    // Raised with a cell the mech starts to hide, and with one it stops hiding.
    virtual Engine::Event<BoardCell&>& CellHideEvent() = 0;
    virtual Engine::Event<BoardCell&>& CellUnhideEvent() = 0;
    // The cells the mech hides now.
    virtual std::vector<BoardCell*> EnumerateHiddenCells() = 0;
};

} // namespace Norvellan::Match3
