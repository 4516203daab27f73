#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMechDescriptor.h"

namespace Norvellan::Match3 {

// Bushes: in a level with a "bush" block of version 41, 43, 44 or 55.
class BushMechDescriptor final : public SpreadableElementMechDescriptor {
public:
    static constexpr int MAX_BUSH_LEVEL = 2;

    BushMechDescriptor() : SpreadableElementMechDescriptor(MechId::BUSH) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Versions 41, 43, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
