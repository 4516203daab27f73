#pragma once

#include "Engines/Match3/Models/Mechs/MechDescriptor.h"
#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

// The painter: block "painter" version 31, and the old "tile-color-groups"
// block version 20.
class PainterMechDescriptor final : public MechDescriptor {
public:
    PainterMechDescriptor() : MechDescriptor(MechId::PAINTER) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 31; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    // "tile-color-groups" version 20; null for anything else.
    std::unique_ptr<Match3Core::IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                 int blockVersion) const override;
};

} // namespace Norvellan::Match3
