#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The keys: in a level with a "key" block of version 31, 36, 44 or 55, or
// the old "mech:rune" block of version 20.
class KeyMechDescriptor final : public GuidableTileMechDescriptor {
public:
    KeyMechDescriptor() : GuidableTileMechDescriptor(MechId::KEY) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // The guidable versions, then version 31; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    // "mech:rune" of version 20; null otherwise.
    std::unique_ptr<Match3Core::IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                 int blockVersion) const override;
};

} // namespace Norvellan::Match3
