#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The lollipop boxes: in a level with a "lollipop-box" block of version 53
// or 55. A round holds at most one box goal.
class LollipopBoxMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    LollipopBoxMechDescriptor() : MechDescriptor(MechId::LOLLIPOP_BOX) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 53 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
