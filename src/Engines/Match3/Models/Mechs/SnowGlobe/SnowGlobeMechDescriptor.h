#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The snow globes: in a level with a "snow-globe" block of version 83. A
// round holds at most one globe goal.
class SnowGlobeMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    static constexpr int MAX_GLOBE_LEVEL = 3;
    static constexpr int GLOBE_VARIATION_COUNT = 3;

    SnowGlobeMechDescriptor() : MechDescriptor(MechId::SNOW_GLOBE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 83; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
