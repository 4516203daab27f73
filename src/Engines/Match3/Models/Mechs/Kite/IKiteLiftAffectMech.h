#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can hold a kite back from being lifted; a kite is lifted only
// where every implementer allows.
class IKiteLiftAffectMech {
public:
    virtual ~IKiteLiftAffectMech() = default;
    virtual bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) = 0;
    virtual bool AllowsKiteLifting(BoardCell& fromCell) = 0;
};

} // namespace Norvellan::Match3
