#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Combos of two boost tiles: part of every level, with no level data.
class ComboMechDescriptor final : public MechDescriptor {
public:
    ComboMechDescriptor() : MechDescriptor(MechId::COMBO) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
