#pragma once

#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// What an element whose objects stand on their cells answers to the moves
// of others: no belt, robot or parquet enters an object's cell, the object
// takes the cell's tile slot, and a jet lifts each of these bars by aiming
// where the object is worn down. The element says where its objects stand
// and where to aim; removing an object from its cell stays its own.
class CellObjectBlockingAnswers : public IConveyorMovingAffectMech,
                                  public IRobotAffectMech,
                                  public IParquetPassageAffectMech,
                                  public ICellTileSlotOccupyMech {
public:
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) final
    {
        return !HasBlockingObjectAtCell(toCell) && !(BarsMovesOut(false) && HasBlockingObjectAtCell(fromCell));
    }
    bool AllowsRobotMove(BoardCell& fromCell, BoardCell& toCell) final
    {
        return !HasBlockingObjectAtCell(toCell) && !(BarsMovesOut(true) && HasBlockingObjectAtCell(fromCell));
    }
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell) final
    {
        MarkBlockingObjectRemovalForMove(marker, fromCell, toCell);
    }
    bool AllowsParquetPassageAtCell(BoardCell& cell) final { return !HasBlockingObjectAtCell(cell); }
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) final
    {
        MarkBlockingObjectRemoval(marker, targetCell);
    }
    bool OccupiesCellTileSlot(BoardCell& targetCell) final { return HasBlockingObjectAtCell(targetCell); }
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& targetCell) final
    {
        MarkBlockingObjectRemoval(marker, targetCell);
    }

protected:
    ~CellObjectBlockingAnswers() override = default;

    virtual bool HasBlockingObjectAtCell(const BoardCell& cell) const = 0;
    // The jet targets whose hits wear down the object on the cell (or the
    // element's objects at large, for elements that aim alike everywhere).
    virtual void MarkBlockingObjectRemoval(IJetHitCellMarker& marker, BoardCell& cell) = 0;
    // A robot step is barred by the object it enters (and, where moves out
    // are barred too, by the one it leaves).
    virtual void MarkBlockingObjectRemovalForMove(IJetHitCellMarker& marker, BoardCell& /*fromCell*/, BoardCell& toCell)
    {
        MarkBlockingObjectRemoval(marker, toCell);
    }
    // True when a belt (robot false) or a robot (true) may not carry out of
    // an object's cell either.
    virtual bool BarsMovesOut(bool /*robot*/) const { return false; }
};

} // namespace Norvellan::Match3
