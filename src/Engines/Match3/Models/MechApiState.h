#pragma once

#include "Engines/Match3Core/Models/BaseMechApiState.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// The game's mech API in a round snapshot: the unfixed tiles (as the records
// the base part owns) and the hidden-tile, hidden-cell and page cell sets in
// their enumeration order.
class MechApiState : public Match3Core::BaseMechApiState {
public:
    std::vector<Match3Core::BaseTileState*> unfixedTiles;
    std::vector<BoardCell*> cellsHidingTiles;
    std::vector<BoardCell*> hiddenCells;
    std::vector<BoardCell*> unhiddenCells;
    std::vector<BoardCell*> activePageBoardCells;
    std::vector<BoardCell*> activePageEnabledBoardCells;
};

} // namespace Norvellan::Match3
