#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// Told when tile-moving locks leave a cell (robot).
class IMoveTilesAtCellPossibilityReactMech {
public:
    virtual ~IMoveTilesAtCellPossibilityReactMech() = default;
    // The cell's last tile-moving lock is gone; asked only while it stays free.
    virtual void ReactOnTileMovingAtCellAffected(BoardCell& cell) = 0;
    // A tile-moving lock of the cell was removed, last or not.
    virtual void ReactOnTileMovingAtCellAffectedEx(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
