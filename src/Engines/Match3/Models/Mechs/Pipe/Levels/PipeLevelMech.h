#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The edges that hold a pipe segment, in block order.
class PipeLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { PipeEdges.clear(); }

    std::vector<Match3Core::GridEdge> PipeEdges;
};

} // namespace Norvellan::Match3
