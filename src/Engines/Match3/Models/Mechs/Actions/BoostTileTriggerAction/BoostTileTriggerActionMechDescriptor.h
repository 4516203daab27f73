#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The double tap's dispatch; no level data.
class BoostTileTriggerActionMechDescriptor final : public MechDescriptor {
public:
    BoostTileTriggerActionMechDescriptor() : MechDescriptor(MechId::BOOST_TILE_TRIGGER_ACTION) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
