#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// Told when fixing tiles in a cell may have become possible (robot, generator).
class IFixTilesInCellPossibilityReactMech {
public:
    virtual ~IFixTilesInCellPossibilityReactMech() = default;
    // Asked highest first.
    virtual int ReactOnFixTilesInCellAffectedPriority() const = 0;
    // Fixing tiles in the cell may have become possible.
    virtual void ReactOnFixTilesInCellAffected(BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
