/*
 * Validates a layout record against the board area and converts it to a cell and a direction.
 * ToLayout does no range test of its own, so Check has to come before it.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockRecords.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include "Engines/Match3Core/Grid/GridDir.h"

namespace Norvellan::Match3 {

GeneratorLayout GeneratorLayoutData::ToLayout(const Match3Core::GridRect& boardArea) const
{
    return {boardArea.GetCellByIndex(p), Match3Core::GridDir::FromId(d)};
}

void GeneratorLayoutData::Check(std::string_view importerName, const Match3Core::GridRect& boardArea) const
{
    Match3Core::CheckBlockCellIndex(importerName, "Generator", p, boardArea);
    Match3Core::CheckBlockDirId(importerName, "Generator", d);
}

} // namespace Norvellan::Match3
