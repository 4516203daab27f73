#pragma once

#include "Engines/Match3/Models/Mechs/Pipe/JointType.h"
#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Match3 {

// The pipe joint at one node of the board area.
class Joint {
public:
    explicit Joint(const Match3Core::GridNode& node) : Node(node) {}

    void AddDirection(int direction) { type = &JOINT_TYPES[static_cast<size_t>(type->code | direction)]; }
    void RemoveDirection(int direction) { type = &JOINT_TYPES[static_cast<size_t>(type->code & ~direction)]; }

    Match3Core::GridNode Node;
    // One of JOINT_TYPES.
    const JointType* type = &JOINT_TYPES[0];
};

} // namespace Norvellan::Match3
