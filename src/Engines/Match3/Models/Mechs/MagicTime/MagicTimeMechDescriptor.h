#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Magic time: in every round, without level data.
class MagicTimeMechDescriptor final : public MechDescriptor {
public:
    MagicTimeMechDescriptor() : MechDescriptor(MechId::MAGIC_TIME) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
