#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Ice blocks: in a level with an "ice-block" block of version 74.
class IceBlockMechDescriptor final : public CellBlockerMechDescriptor {
public:
    // The highest level; loading takes levels as they are.
    static constexpr int MAX_ELEMENT_LEVEL = 2;

    IceBlockMechDescriptor() : CellBlockerMechDescriptor(MechId::ICE_BLOCK) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Version 74; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
