#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Start bonuses: in every round; the optional "start-bonus" block, version
// 40, or the legacy "mech:start-boosts" block, version 32.
class StartBonusMechDescriptor final : public MechDescriptor {
public:
    StartBonusMechDescriptor() : MechDescriptor(MechId::START_BONUS) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 40; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    // "mech:start-boosts" version 32; null for anything else.
    std::unique_ptr<Match3Core::IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                 int blockVersion) const override;
};

} // namespace Norvellan::Match3
