#pragma once

namespace Norvellan::Match3 {

// Told after any round goal changed (magic time starts from here once every
// round goal is complete).
class IGoalReactMech {
public:
    virtual ~IGoalReactMech() = default;
    virtual void ReactOnRoundGoalProgressChanged() = 0;
};

} // namespace Norvellan::Match3
