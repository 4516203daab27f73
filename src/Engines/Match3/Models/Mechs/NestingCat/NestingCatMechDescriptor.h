#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The nesting cats: in a level with a "nesting-cat" block of version 77. A
// round holds at most one cat goal, from the goal block.
class NestingCatMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The deepest nesting the element describes; colour lists are not checked against it.
    static constexpr int MAX_NESTING_DEPTH = 4;

    NestingCatMechDescriptor() : MechDescriptor(MechId::NESTING_CAT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 77; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
