#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Recolours a board left without moves; no level block.
class ShuffleMechDescriptor final : public MechDescriptor {
public:
    ShuffleMechDescriptor() : MechDescriptor(MechId::SHUFFLE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
