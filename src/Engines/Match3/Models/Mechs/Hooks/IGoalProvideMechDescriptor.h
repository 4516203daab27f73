#pragma once

namespace Norvellan::Match3 {

// Implemented by the descriptors of mechs that provide round goals; the goal
// mech reads it.
class IGoalProvideMechDescriptor {
public:
    virtual ~IGoalProvideMechDescriptor() = default;
    virtual bool SupportsMultipleRoundGoals() const = 0;
};

} // namespace Norvellan::Match3
