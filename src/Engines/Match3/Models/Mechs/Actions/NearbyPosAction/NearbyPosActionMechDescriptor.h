#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The swap gesture's dispatch; no level data.
class NearbyPosActionMechDescriptor final : public MechDescriptor {
public:
    NearbyPosActionMechDescriptor() : MechDescriptor(MechId::NEARBY_POS_ACTION) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
};

} // namespace Norvellan::Match3
