#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can keep new grass off a cell.
class IGrassSpawnAffectMech {
public:
    virtual ~IGrassSpawnAffectMech() = default;
    virtual bool AllowsGrassSpawnAtCell(BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
