#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMechDescriptor.h"

namespace Norvellan::Match3 {

// Foliage: in a level with a "foliage" block of version 43, 44 or 55.
class FoliageMechDescriptor final : public SpreadableElementMechDescriptor {
public:
    FoliageMechDescriptor() : SpreadableElementMechDescriptor(MechId::FOLIAGE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Versions 43, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
