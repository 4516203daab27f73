#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The in-level tutorial: part of a round only when the level has a
// "tutorial" block (version 33).
class TutorialMechDescriptor final : public MechDescriptor {
public:
    TutorialMechDescriptor() : MechDescriptor(MechId::TUTORIAL) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // A version-33 importer; null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
