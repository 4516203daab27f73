#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose elements can forbid tiles to rest in a cell; every one must
// allow before the mech API lets a tile be fixed there.
class IFixTilesInCellAffectMech {
public:
    virtual ~IFixTilesInCellAffectMech() = default;
    // False keeps tiles from coming to rest in the cell.
    virtual bool AllowsFixTilesInCell(BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
