#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IParquetCarryProcess;

// The protocol by which board elements tell a flying jet which cells are worth
// a hit; the mech API passes markers through to its hook mechs.
class IJetHitCellMarker {
public:
    virtual ~IJetHitCellMarker() = default;
    // The cell is worth hitCount hits for the marker's purpose.
    virtual void MarkHitCell(BoardCell& cell, int hitCount) = 0;
    // A worthwhile cell is expected within timeout ms (a tile still moving).
    virtual void AddTimeout(int timeout) = 0;
    // The marker for cells that only may lead to the purpose.
    virtual IJetHitCellMarker& MarkerForSearch() = 0;
    // Raise or lower the weight of the marks that follow.
    virtual void IncrementPriority(int value) = 0;
    virtual void DecrementPriority(int value) = 0;
    // The jet flight that is choosing, so an element can see what it carries.
    virtual IParquetCarryProcess* ParquetCarryProcess() = 0;
};

} // namespace Norvellan::Match3
