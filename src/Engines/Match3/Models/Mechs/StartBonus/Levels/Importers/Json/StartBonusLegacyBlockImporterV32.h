#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Levels/IStartBonusLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusLegacyBlockDataV32.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

namespace Norvellan::Match3 {

// The legacy "mech:start-boosts" block's importer (version 32): prohibited
// cells only. Indexes outside the board area are left out.
class StartBonusLegacyBlockImporterV32 final : public Match3Core::BlockImporter<StartBonusLegacyBlockDataV32>,
                                               public IStartBonusLevelMechImporter {
public:
    StartBonusLegacyBlockImporterV32();

    // The cell of each poses index, in order.
    std::vector<Match3Core::GridCell> EnumerateBoostSpawnProhibitedPoses() const override;
    std::vector<BoostSpawnAllowanceMark> EnumerateBoostSpawnAllowanceMarks() const override { return {}; }
};

} // namespace Norvellan::Match3
