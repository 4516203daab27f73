#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The painter's level data: the cells whose tiles and objects share a colour
// group. Empty without a painter block.
class PainterLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { ColorGroupMarkedCells.clear(); }

    std::vector<Match3Core::GridCell> ColorGroupMarkedCells;
};

} // namespace Norvellan::Match3
