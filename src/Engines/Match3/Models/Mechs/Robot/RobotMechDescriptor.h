#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The robots and their batteries: in a level with a "robot" block of version
// 34, 44 or 55. A round holds at most one robot goal.
class RobotMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    RobotMechDescriptor() : MechDescriptor(MechId::ROBOT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 34, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
