#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockRecords.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string>

namespace Norvellan::Match3 {

GeneratorLayout GeneratorLayoutData::ToLayout(const Match3Core::GridRect& boardArea) const
{
    return {boardArea.GetCellByIndex(p), Match3Core::GridDir::FromId(d)};
}

void GeneratorLayoutData::Check(std::string_view importerName, const Match3Core::GridRect& boardArea) const
{
    Match3Core::CheckBlockCellIndex(importerName, "Generator", p, boardArea);
    if (d < 0 || d >= Match3Core::GridDir::COUNT)
        throw Match3Core::M3Exception(importerName, "Generator direction id " + std::to_string(d) + " is not a direction!",
                                      {}, 2);
}

} // namespace Norvellan::Match3
