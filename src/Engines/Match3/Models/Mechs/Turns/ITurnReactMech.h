#pragma once

namespace Norvellan::Match3 {

// A mech that reacts to every spent turn (the finish rule, spreading
// elements, conveyors and others).
class ITurnReactMech {
public:
    virtual ~ITurnReactMech() = default;
    virtual void OnTurnSpend() = 0;
};

} // namespace Norvellan::Match3
