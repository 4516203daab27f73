#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The bubbles: in a level with a "bubble" block of version 20, 44, 50 or 55.
// A round holds at most one bubble goal.
class BubbleMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    BubbleMechDescriptor() : MechDescriptor(MechId::BUBBLE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 20, 44, 50 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
