#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Levels/IStartBonusLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusMechBlockDataV40.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

namespace Norvellan::Match3 {

// The "start-bonus" block's importer (version 40). Indexes outside the board
// area are left out.
class StartBonusMechBlockImporterV40 final : public Match3Core::BlockImporter<StartBonusMechBlockDataV40>,
                                             public IStartBonusLevelMechImporter {
public:
    StartBonusMechBlockImporterV40();

    // The cell of each prohibitedCells index, in order.
    std::vector<Match3Core::GridCell> EnumerateBoostSpawnProhibitedPoses() const override;
    // One mark per allowanceMarks entry, in order.
    std::vector<BoostSpawnAllowanceMark> EnumerateBoostSpawnAllowanceMarks() const override;
};

} // namespace Norvellan::Match3
