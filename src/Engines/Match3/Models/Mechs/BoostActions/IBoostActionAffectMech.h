#pragma once

namespace Norvellan::Match3Core {
struct GridCell;
}

namespace Norvellan::Match3 {

// A mech that can forbid the player's booster actions (hammer, maul, glove)
// at a cell; they act only where every implementer allows.
class IBoostActionAffectMech {
public:
    virtual ~IBoostActionAffectMech() = default;
    virtual bool TestAllowTriggerBoostActionAtCell(const Match3Core::GridCell& pos) = 0;
};

} // namespace Norvellan::Match3
