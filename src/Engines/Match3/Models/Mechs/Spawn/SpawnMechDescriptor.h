#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Spawning in place: in every round, without level data.
class SpawnMechDescriptor final : public MechDescriptor {
public:
    SpawnMechDescriptor() : MechDescriptor(MechId::SPAWN) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
