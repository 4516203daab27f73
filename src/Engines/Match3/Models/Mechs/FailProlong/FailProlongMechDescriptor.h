#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The continuation offer when the turns have run out; no level block.
class FailProlongMechDescriptor final : public MechDescriptor {
public:
    FailProlongMechDescriptor() : MechDescriptor(MechId::FAIL_PROLONG) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
