#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can stop a belt cell's content from passing on: false keeps
// the content of fromCell out of toCell for this step.
class IConveyorMovingAffectMech {
public:
    virtual ~IConveyorMovingAffectMech() = default;
    virtual bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) = 0;
};

} // namespace Norvellan::Match3
