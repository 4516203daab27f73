#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The jet booster: in every round; a "jet" block of version 20 or 50 is optional.
class JetMechDescriptor final : public MechDescriptor {
public:
    JetMechDescriptor() : MechDescriptor(MechId::JET) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Importers for versions 20 and 50; null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
