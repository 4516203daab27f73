#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// The parquet cells of a snapshot in the order they received it; the cells'
// flags come back with the board cells' own state.
class ParquetMechState final : public Match3Core::BaseMechState {
public:
    std::vector<BoardCell*> parquetCells;
};

} // namespace Norvellan::Match3
