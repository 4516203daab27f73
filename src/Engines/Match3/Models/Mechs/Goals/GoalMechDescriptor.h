#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Goals: the "goal" block in versions 55, 76 and 81; a level without it gets
// its goals from the older element blocks (GoalMechMissingBlockImporter).
class GoalMechDescriptor final : public MechDescriptor {
public:
    static constexpr int MAX_GOAL_COUNT = 4;

    GoalMechDescriptor() : MechDescriptor(MechId::GOAL) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 55, 76 and 81; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    std::unique_ptr<Match3Core::IBlockImporter> CreateMissingDataBlockImporter(
        Match3Core::IBaseLevelImporter& levelImporter) const override;
};

} // namespace Norvellan::Match3
