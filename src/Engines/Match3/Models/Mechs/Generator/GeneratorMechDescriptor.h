#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The tile generators: in every level, with a "generator" block of version
// 20 or 50.
class GeneratorMechDescriptor final : public MechDescriptor {
public:
    GeneratorMechDescriptor() : MechDescriptor(MechId::GENERATOR) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // A version-20 or version-50 importer; null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
