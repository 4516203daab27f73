#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Gravity: in every round; level files carry no gravity block, so the level
// data is always the default one (no block importer).
class GravityMechDescriptor final : public MechDescriptor {
public:
    GravityMechDescriptor() : MechDescriptor(MechId::GRAVITY) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
};

} // namespace Norvellan::Match3
