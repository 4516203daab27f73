#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// A mech that can bar a robot's step; a robot steps from one cell to the
// next only when every implementer allows.
class IRobotAffectMech {
public:
    virtual ~IRobotAffectMech() = default;
    virtual bool AllowsRobotMove(BoardCell& fromCell, BoardCell& toCell) = 0;
    // Marks the jet targets whose hits would lift the bar.
    virtual void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                      BoardCell& toCell) = 0;
};

} // namespace Norvellan::Match3
