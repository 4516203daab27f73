#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can keep spreading elements (bushes, foliage) from growing
// from one cell into the next; one false forbids it.
class ISpreadableElementSpawnAffectMech {
public:
    virtual ~ISpreadableElementSpawnAffectMech() = default;
    virtual bool AllowsSpreadableElementSpreading(BoardCell& fromCell, BoardCell& toCell) = 0;
};

} // namespace Norvellan::Match3
