#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// A mech that can keep a grey lollipop from taking a colour; it is coloured
// only where every implementer allows.
class ILollipopAffectMech {
public:
    virtual ~ILollipopAffectMech() = default;
    virtual bool AllowsLollipopColorizationAtCell(BoardCell& lollipopCell) = 0;
};

} // namespace Norvellan::Match3
