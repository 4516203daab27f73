#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Sculptures: in a level with a "sculpt" block of version 66.
class SculptMechDescriptor final : public CellBlockerMechDescriptor {
public:
    // The highest level; loading takes levels as they are.
    static constexpr int MAX_SCULPT_LEVEL = 3;
    static constexpr int SCULPT_VARIATION_COUNT = 4;

    SculptMechDescriptor() : CellBlockerMechDescriptor(MechId::SCULPT) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Version 66; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
