#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/CountedMark.h"

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose elements can forbid tiles to rest in a cell; every one must
// allow before the mech API lets a tile be fixed there.
class IFixTilesInCellAffectMech {
public:
    virtual ~IFixTilesInCellAffectMech() = default;
    // False keeps tiles from coming to rest in the cell.
    virtual bool AllowsFixTilesInCell(BoardCell& targetCell) = 0;

    // False while the mech refuses no cell, and the mech API does not ask it.
    // A mech raises it whenever it takes on something that may refuse a cell
    // and may drop it when asked while it holds nothing; one that never drops
    // it is always asked.
    bool MayRefuseFixTiles() const { return _mayRefuseFixTiles.IsRaised(); }
    // The mark counted in *count from now on (null: no longer).
    void CountMayRefuseFixTilesIn(int* count) { _mayRefuseFixTiles.CountIn(count); }

protected:
    void SetMayRefuseFixTiles(bool mayRefuse) { _mayRefuseFixTiles.Set(mayRefuse); }

private:
    CountedMark _mayRefuseFixTiles;
};

} // namespace Norvellan::Match3
