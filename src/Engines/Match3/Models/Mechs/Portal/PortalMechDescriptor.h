#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Portals: levels that list the mech carry a "portal" block (version 26).
class PortalMechDescriptor final : public MechDescriptor {
public:
    PortalMechDescriptor() : MechDescriptor(MechId::PORTAL) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // A version-26 importer; null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
