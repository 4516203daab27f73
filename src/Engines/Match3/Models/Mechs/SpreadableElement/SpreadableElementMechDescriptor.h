#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The base of the bush's and the foliage's descriptors: their level data. A
// round holds at most one goal of such an element.
class SpreadableElementMechDescriptor : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The element's SpreadableElementLevelMech.
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    bool SupportsMultipleRoundGoals() const override { return false; }

protected:
    explicit SpreadableElementMechDescriptor(int mechId) : MechDescriptor(mechId) {}
};

} // namespace Norvellan::Match3
