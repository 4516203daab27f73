#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Chains: in a level with a "chain" block of version 45, 47 or 55.
class ChainMechDescriptor final : public CellBlockerMechDescriptor {
public:
    // The highest level; loading refuses only levels below 1.
    static constexpr int MAX_ELEMENT_LEVEL = 2;

    ChainMechDescriptor() : CellBlockerMechDescriptor(MechId::CHAIN) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Versions 45, 47 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
