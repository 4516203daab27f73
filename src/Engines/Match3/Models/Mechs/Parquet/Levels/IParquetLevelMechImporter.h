#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// How the parquet's level data reads a parquet block.
class IParquetLevelMechImporter {
public:
    virtual ~IParquetLevelMechImporter() = default;
    // The cells that carry parquet at the start.
    virtual std::vector<Match3Core::GridCell> EnumerateParquetCells() const = 0;
};

} // namespace Norvellan::Match3
