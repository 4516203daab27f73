#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Ice: in a level with an "ice" block of version 31, 44, 55 or 73.
class IceMechDescriptor final : public CellBlockerMechDescriptor {
public:
    // The highest level; loading takes levels as they are.
    static constexpr int MAX_ELEMENT_LEVEL = 2;

    IceMechDescriptor() : CellBlockerMechDescriptor(MechId::ICE) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Versions 31, 44, 55 and 73; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    // The old block id "mech:chain" of version 20 or 30. A level's block of
    // that id goes to the chains while they are registered, so these are
    // reached only when asked directly.
    std::unique_ptr<Match3Core::IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                 int blockVersion) const override;
};

} // namespace Norvellan::Match3
