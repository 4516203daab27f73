#pragma once

namespace Norvellan::Match3 {

// What the input mech asks of the shuffle mech.
class IShuffleMech {
public:
    virtual ~IShuffleMech() = default;
    virtual void ForceShuffleForDebug() = 0;
};

} // namespace Norvellan::Match3
