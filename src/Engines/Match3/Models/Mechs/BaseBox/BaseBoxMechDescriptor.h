#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The base of the box's and the colour box's descriptors: their level data.
// A round holds at most one goal of such an element.
class BaseBoxMechDescriptor : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The highest box level; the mech does not check levels against it.
    static constexpr int MAX_BOX_LEVEL = 5;

    // The element's BaseBoxLevelMech.
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    bool SupportsMultipleRoundGoals() const override { return false; }

protected:
    explicit BaseBoxMechDescriptor(int mechId) : MechDescriptor(mechId) {}
};

} // namespace Norvellan::Match3
