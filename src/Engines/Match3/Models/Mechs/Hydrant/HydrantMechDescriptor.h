#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Hydrants: in a level with a "hydrant" block of version 70.
class HydrantMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The charge that strikes.
    static constexpr int MAX_CHARGE_COUNT = 3;

    HydrantMechDescriptor() : MechDescriptor(MechId::HYDRANT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 70; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
