#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

namespace Norvellan::Match3 {

// Cameras: in a level with a "camera" block of version 58.
class CameraMechDescriptor final : public CellBlockerMechDescriptor {
public:
    CameraMechDescriptor() : CellBlockerMechDescriptor(MechId::CAMERA) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    // Version 58; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
