#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The input mech; no level data.
class InputMechDescriptor final : public MechDescriptor {
public:
    InputMechDescriptor() : MechDescriptor(MechId::INPUT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
