#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The caskets: in a level with a "casket" block of version 58. A round holds
// at most one casket goal.
class CasketMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    static constexpr int MAX_CASKET_LEVEL = 3;

    CasketMechDescriptor() : MechDescriptor(MechId::CASKET) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 58; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
