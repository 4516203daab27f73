#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The progression pages: in every level, with a "progression" block of
// version 31. The legacy versions 20 and 23 are read by the legacy hook,
// which the level importer asks only for block ids no descriptor names; a
// file with such a block under the id "progression" is refused like any
// unsupported version.
class ProgressionMechDescriptor final : public MechDescriptor {
public:
    // The size of a page.
    static constexpr int PAGE_ROW_COUNT = 9;
    static constexpr int PAGE_COL_COUNT = 11;

    ProgressionMechDescriptor() : MechDescriptor(MechId::PROGRESSION) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // A version-31 importer; null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    // Block "progression" of version 20 or 23; null otherwise.
    std::unique_ptr<Match3Core::IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                 int blockVersion) const override;
};

} // namespace Norvellan::Match3
