#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Popcorn: in a level with a "popcorn" block of version 56.
class PopcornMechDescriptor final : public CellBlockerMechDescriptor {
public:
    // The highest level; loading takes levels as they are.
    static constexpr int MAX_POPCORN_LEVEL = 3;

    PopcornMechDescriptor() : CellBlockerMechDescriptor(MechId::POPCORN) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Version 56; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
