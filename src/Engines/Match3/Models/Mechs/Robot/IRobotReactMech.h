#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose objects react when a robot steps into their cell. The robot
// waits until every implementer is ready, then tells them all; an answer true
// means something was removed at the target cell, and the robot waits its
// reaction time before it steps.
class IRobotReactMech {
public:
    virtual ~IRobotReactMech() = default;
    virtual bool IsReadyToReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) = 0;
    virtual bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) = 0;
};

} // namespace Norvellan::Match3
