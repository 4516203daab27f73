/*
 * Pairs the id MechId::HIT with the factory method that returns the hit mech as a base mech.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/MechDescriptor.h"
#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

class HitMechDescriptor final : public MechDescriptor {
public:
    HitMechDescriptor() : MechDescriptor(MechId::HIT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
