/*
 * Turns the version 40 block's indexes into board cells, both for the prohibited list and for the
 * marks reserved per booster mech. Both go through the same area test, so an index is kept or
 * dropped alike in either list.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusMechBlockImporterV40.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusBlockCells.h"

namespace Norvellan::Match3 {

StartBonusMechBlockImporterV40::StartBonusMechBlockImporterV40() : BlockImporter(MechId::START_BONUS) {}

std::vector<Match3Core::GridCell> StartBonusMechBlockImporterV40::EnumerateBoostSpawnProhibitedPoses() const
{
    const StartBonusMechBlockDataV40* data = SourceData();
    return data ? StartBonusBlockCells::CellsOf(BoardArea(), data->prohibitedCells) : std::vector<Match3Core::GridCell>{};
}

std::vector<BoostSpawnAllowanceMark> StartBonusMechBlockImporterV40::EnumerateBoostSpawnAllowanceMarks() const
{
    std::vector<BoostSpawnAllowanceMark> marks;
    const StartBonusMechBlockDataV40* data = SourceData();
    if (!data)
        return marks;
    // An upper bound, since marks outside the area are skipped.
    marks.reserve(data->allowanceMarks.size());
    // Only the position is tested, and the id passes through as it is. On a 9 by 9 area, id 43
    // with p 80 gives a mark, while p 81 gives none.
    for (const StartBonusMechBlockDataV40::AllowanceMarkData& mark : data->allowanceMarks)
        if (StartBonusBlockCells::IsInArea(BoardArea(), mark.p))
            marks.push_back(BoostSpawnAllowanceMark{mark.id, BoardArea().GetCellByIndex(mark.p)});
    return marks;
}

} // namespace Norvellan::Match3
