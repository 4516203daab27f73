#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The base of the single-cell blockers' descriptors: their level data. A
// round holds at most one goal of such an element.
class CellBlockerMechDescriptor : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The element's CellBlockerLevelMech.
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    bool SupportsMultipleRoundGoals() const override { return false; }

protected:
    explicit CellBlockerMechDescriptor(int mechId) : MechDescriptor(mechId) {}
};

} // namespace Norvellan::Match3
