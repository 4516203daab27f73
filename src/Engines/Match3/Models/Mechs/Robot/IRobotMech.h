#pragma once

namespace Norvellan::Match3 {

// What the reacting elements ask of the robot mech.
class IRobotMech {
public:
    virtual ~IRobotMech() = default;
    // A reacting element became ready again: the first robot that waits for
    // reactors retries its reactions.
    virtual void OnReactorReadyStateChanged() = 0;
};

} // namespace Norvellan::Match3
