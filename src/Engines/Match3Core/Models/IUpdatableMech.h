#pragma once

namespace Norvellan::Match3Core {

// A mech that takes the round's regular updates: one call every 10 ms of
// round time, always with passedTime = 10.
class IUpdatableMech {
public:
    virtual ~IUpdatableMech() = default;
    virtual void Update(int passedTime) = 0;
};

} // namespace Norvellan::Match3Core
