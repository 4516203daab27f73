#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The envelopes: in a level with an "envelope" block of version 39, 44, 55
// or 73. A round holds at most one envelope goal.
class EnvelopeMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The most envelopes a box holds; the mech does not check it.
    static constexpr int MAX_ENVELOPES_PER_BOX = 5;

    EnvelopeMechDescriptor() : MechDescriptor(MechId::ENVELOPE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 39, 44, 55 and 73; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
