/*
 * Empties pattern records for reuse; clearing the cell list keeps its reserved room for later
 * patterns.
 */
#include "Engines/Match3/Models/Mechs/Match/MatchCellsData.h"

namespace Norvellan::Match3 {

void MatchCellsData::Release(MatchCellsDataPool& pool, std::unique_ptr<MatchCellsData> data)
{
    data->Type = nullptr;
    data->Cells.clear();
    pool.ReleaseItem(std::move(data));
}

} // namespace Norvellan::Match3
