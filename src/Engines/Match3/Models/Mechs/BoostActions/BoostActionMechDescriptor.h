#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The player's hammer, maul and glove; in every round, no level block.
class BoostActionMechDescriptor final : public MechDescriptor {
public:
    BoostActionMechDescriptor() : MechDescriptor(MechId::BOOST_ACTION) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
