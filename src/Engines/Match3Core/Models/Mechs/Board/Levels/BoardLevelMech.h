#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3Core {

// The board part of a level: its area (always starting at (0,0)) and the
// enabled cells, in the block's order (a repeated index repeats its cell).
class BoardLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter& importer) override;

    GridRect Area = GridRect::ZERO;
    std::vector<GridCell> EnabledCells;
};

} // namespace Norvellan::Match3Core
