#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The ducks: in a level with a "duck" block of version 20, 31, 36, 44 or 55.
class DuckMechDescriptor final : public GuidableTileMechDescriptor {
public:
    DuckMechDescriptor() : GuidableTileMechDescriptor(MechId::DUCK) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // The guidable versions, then version 20 and version 31 (stored in the
    // shape of version 36); null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
