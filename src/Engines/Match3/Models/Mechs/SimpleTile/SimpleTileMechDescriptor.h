#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The simple tiles: in every level; a "simple-tile" block of version 20, 44
// or 55 is optional. A round may hold one goal per colour.
class SimpleTileMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    SimpleTileMechDescriptor() : MechDescriptor(MechId::SIMPLE_TILE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Importers for versions 20, 44 and 55; null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return true; }
};

} // namespace Norvellan::Match3
