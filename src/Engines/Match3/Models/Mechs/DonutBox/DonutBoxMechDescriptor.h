#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Donut boxes and donut tiles: in a level with a "donut-box" block of
// version 20, 44, 55 or 73. A round holds at most one donut goal.
class DonutBoxMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    static constexpr int BOX_SIZE = 2;
    // The highest level a designer gives; nothing checks it.
    static constexpr int MAX_BOX_LEVEL = 3;

    DonutBoxMechDescriptor() : MechDescriptor(MechId::DONUT_BOX) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 20, 44, 55 and 73; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
