#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Strip;

// What a strip tells its mech as it rolls up.
class IStripOwner {
public:
    virtual ~IStripOwner() = default;
    virtual void OnStripReducingStarted(Strip& strip) = 0;
    // One cell shorter; the freed cell is out of the strip's cells.
    virtual void OnStripReducingStepDone(Strip& strip, BoardCell& freedCell) = 0;
    // At rest again, still on the board.
    virtual void OnStripReducingStopped(Strip& strip) = 0;
    // Rolled up for good: the strip leaves the board from its head cell.
    virtual void OnStripGone(Strip& strip, BoardCell& headCell) = 0;
};

} // namespace Norvellan::Match3
