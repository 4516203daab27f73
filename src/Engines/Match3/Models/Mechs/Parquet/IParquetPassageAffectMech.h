#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// A mech whose object on a cell can keep parquet off it; parquet is laid on a
// cell only when every implementer allows.
class IParquetPassageAffectMech {
public:
    virtual ~IParquetPassageAffectMech() = default;
    virtual bool AllowsParquetPassageAtCell(BoardCell& cell) = 0;
    // Marks the jet targets whose hits would remove the refusing object.
    virtual void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
