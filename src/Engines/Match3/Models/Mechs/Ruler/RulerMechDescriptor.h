#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Rulers: in a level with a "ruler" block of version 42, 44 or 55 (the first
// two may carry the goal of a level without a goal block). A round holds at
// most one ruler goal.
class RulerMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    RulerMechDescriptor() : MechDescriptor(MechId::RULER) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 42, 44, 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
