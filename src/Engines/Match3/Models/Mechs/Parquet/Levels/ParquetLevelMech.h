#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The cells that start with parquet, in block order.
class ParquetLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { ParquetCells.clear(); }

    std::vector<Match3Core::GridCell> ParquetCells;
};

} // namespace Norvellan::Match3
