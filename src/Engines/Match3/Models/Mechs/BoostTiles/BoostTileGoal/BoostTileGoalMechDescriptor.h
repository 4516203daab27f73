#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The boost tile goal: in a level only with its "boost-tile-goal" block
// (versions 38, 44, 55), which carries goals only, so there is no level mech.
class BoostTileGoalMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    BoostTileGoalMechDescriptor() : MechDescriptor(MechId::BOOST_TILE_GOAL) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Versions 38, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return true; }
};

} // namespace Norvellan::Match3
