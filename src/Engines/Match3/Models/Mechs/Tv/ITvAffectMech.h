#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// A mech that can keep the television from aiming at a tile or a cell; the
// television aims only where every implementer allows.
class ITvAffectMech {
public:
    virtual ~ITvAffectMech() = default;
    virtual bool AllowsTvAimingToTile(Tile& tile) = 0;
    virtual bool AllowsTvAimingToCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
