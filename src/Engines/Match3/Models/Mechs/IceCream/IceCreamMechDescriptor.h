#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Ice-cream stands: in a level with an "ice-cream" block of version 49, 55
// or 82. A round holds at most one ice-cream goal.
class IceCreamMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    static constexpr int STAND_SIZE = 2;
    // The socket counts a designer gives; nothing checks them.
    static constexpr int MIN_LEVEL = 4;
    static constexpr int MAX_LEVEL = 6;

    IceCreamMechDescriptor() : MechDescriptor(MechId::ICE_CREAM) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 49, 55 and 82; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
