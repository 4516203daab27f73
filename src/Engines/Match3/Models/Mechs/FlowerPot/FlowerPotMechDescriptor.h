#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The flower shelves and their pots: in a level with a "flower-pot" block of
// version 37, 42, 44 or 55. A round holds at most one shelf goal.
class FlowerPotMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    FlowerPotMechDescriptor() : MechDescriptor(MechId::FLOWER_POT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 37, 42, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
