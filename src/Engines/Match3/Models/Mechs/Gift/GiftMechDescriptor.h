#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The gifts: in a level with a "gift" block of version 29, 42, 44 or 55. A
// round holds at most one gift goal.
class GiftMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The highest gift level; the mech does not check it.
    static constexpr int MAX_BOX_LEVEL = 4;

    GiftMechDescriptor() : MechDescriptor(MechId::GIFT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 29, 42, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
