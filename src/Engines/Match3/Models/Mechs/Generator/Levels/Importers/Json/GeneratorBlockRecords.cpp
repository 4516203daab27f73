#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockRecords.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string>

namespace Norvellan::Match3 {

GeneratorLayout GeneratorLayoutData::ToLayout(const Match3Core::GridRect& boardArea) const
{
    return {boardArea.GetCellByIndex(p), Match3Core::GridDir::FromId(d)};
}

void GeneratorLayoutData::CheckCell(std::string_view importerName, const Match3Core::GridRect& boardArea) const
{
    const long long cellCount = boardArea.rowCount > 0 && boardArea.colCount > 0
                                    ? static_cast<long long>(boardArea.rowCount) * boardArea.colCount
                                    : 0;
    if (p < 0 || p >= cellCount)
        throw Match3Core::M3Exception(importerName,
                                      "Generator cell index " + std::to_string(p) + " is out of the board area "
                                          + boardArea.ToString() + "!",
                                      {}, 2);
}

} // namespace Norvellan::Match3
