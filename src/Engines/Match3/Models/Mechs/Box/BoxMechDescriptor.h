#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMechDescriptor.h"

namespace Norvellan::Match3 {

// The boxes: in a level with a "box" block of version 20, 30, 44 or 55.
class BoxMechDescriptor final : public BaseBoxMechDescriptor {
public:
    BoxMechDescriptor() : BaseBoxMechDescriptor(MechId::BOX) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Versions 20, 30, 44 and 55; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
