#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech whose elements can forbid spawning a tile into a cell or replacing
// the cell's tile; every one must allow.
class ITileSpawnOrReplaceAffectMech {
public:
    virtual ~ITileSpawnOrReplaceAffectMech() = default;
    virtual bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
