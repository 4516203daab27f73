#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// A mech that can keep the lollipop box from aiming at a tile or a cell; the
// box aims only where every implementer allows.
class ILollipopBoxAffectMech {
public:
    virtual ~ILollipopBoxAffectMech() = default;
    virtual bool AllowsLollipopBoxAimingToTile(Tile& tile) = 0;
    virtual bool AllowsLollipopBoxAimingToCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
