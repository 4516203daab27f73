#pragma once

#include "Engines/Match3/Models/Mechs/Pipe/JointType.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

// The present segments and every node's joint type, in the order of the
// board area's nodes.
class PipeMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::GridEdge> pipeEdges;
    std::vector<const JointType*> jointTypes;
};

} // namespace Norvellan::Match3
