#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMechDescriptor.h"

namespace Norvellan::Match3 {

// The colour boxes: in a level with a "color-box" block of version 84.
class ColorBoxMechDescriptor final : public BaseBoxMechDescriptor {
public:
    ColorBoxMechDescriptor() : BaseBoxMechDescriptor(MechId::COLOR_BOX) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Version 84; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
