#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

class BlockObjectCells;

// A 2x2 object of a block: the cell index of its top-left cell and a level
// of the element's meaning (hits, sockets).
struct SquareBlockData {
    int p = 0;
    int l = 0;

    // Each square claims its four cells, inside the board area; else
    // loading code 2 naming the importer.
    static void Claim(BlockObjectCells& cells, std::string_view kind, const std::vector<SquareBlockData>& squares);
};

} // namespace Norvellan::Match3
