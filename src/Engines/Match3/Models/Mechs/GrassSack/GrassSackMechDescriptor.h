#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Grass sacks: in a level with a "grass-sack" block of version 72.
class GrassSackMechDescriptor final : public CellBlockerMechDescriptor {
public:
    // The highest level; loading takes levels as they are.
    static constexpr int MAX_SACK_LEVEL = 3;
    // The cells a burst sack grasses: the 3 x 3 around it.
    static constexpr int SACK_INNER_GRASS_COUNT = 9;

    GrassSackMechDescriptor() : CellBlockerMechDescriptor(MechId::GRASS_SACK) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Version 72; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
