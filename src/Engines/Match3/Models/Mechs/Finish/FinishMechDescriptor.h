#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The round's end: won, lost or quit; no level block.
class FinishMechDescriptor final : public MechDescriptor {
public:
    FinishMechDescriptor() : MechDescriptor(MechId::FINISH) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
