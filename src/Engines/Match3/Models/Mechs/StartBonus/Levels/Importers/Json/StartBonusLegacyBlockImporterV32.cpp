/*
 * Turns the legacy block's cell indexes into grid cells.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusLegacyBlockImporterV32.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusBlockCells.h"

namespace Norvellan::Match3 {

StartBonusLegacyBlockImporterV32::StartBonusLegacyBlockImporterV32() : BlockImporter(MechId::START_BONUS) {}

std::vector<Match3Core::GridCell> StartBonusLegacyBlockImporterV32::EnumerateBoostSpawnProhibitedPoses() const
{
    const StartBonusLegacyBlockDataV32* data = SourceData();
    // Without source data the list is empty, just as for a block with no poses. On a 9 by 9 area
    // index 80 is kept and 81 is left out.
    return data ? StartBonusBlockCells::CellsOf(BoardArea(), data->poses) : std::vector<Match3Core::GridCell>{};
}

} // namespace Norvellan::Match3
