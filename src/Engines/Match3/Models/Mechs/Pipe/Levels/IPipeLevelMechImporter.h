#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// How the pipe's level data reads a pipe block.
class IPipeLevelMechImporter {
public:
    virtual ~IPipeLevelMechImporter() = default;
    virtual std::vector<Match3Core::GridEdge> EnumeratePipeEdges() const = 0;
};

} // namespace Norvellan::Match3
