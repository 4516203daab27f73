#pragma once

namespace Norvellan::Match3Core {
struct GridCell;
}

namespace Norvellan::Match3 {

class BoardCell;

// What the input rules ask of the tutorial mech before they act.
class ITutorialMech {
public:
    virtual ~ITutorialMech() = default;
    virtual bool TestAllowsDblTapAction(const Match3Core::GridCell& cellPos) = 0;
    virtual bool TestAllowsNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) = 0;
    virtual bool TestCellIsGoodForNearbyPosAction(BoardCell& fromCell) = 0;
    // The skip-tutorial input action: the tutorial ends for the round.
    virtual void SkipAll() = 0;
    // The tap that ends a step showing only part of the board: false when
    // no such step is current.
    virtual bool TryGoToNextHiderOnlyStep() = 0;
};

} // namespace Norvellan::Match3
