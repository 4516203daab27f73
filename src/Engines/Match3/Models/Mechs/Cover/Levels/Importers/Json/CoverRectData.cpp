/*
 * Reads a cover's rectangle from a block's JSON element and checks it against the board area. Read
 * takes the numbers as they come, so Check has to pass before the rectangle is used to reach
 * cells.
 */
#include "Engines/Match3/Models/Mechs/Cover/Levels/Importers/Json/CoverRectData.h"

#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Norvellan::Match3 {

void CoverRectData::Read(const nlohmann::json& element, CoverRectData& item)
{
    namespace Json = Match3Core::LevelJsonFields;
    Json::Read(element, "p", item.p);
    Json::Read(element, "w", item.w);
    Json::Read(element, "h", item.h);
}

void CoverRectData::Check(const std::string& importerName, std::string_view coverKind,
                          const Match3Core::GridRect& boardArea) const
{
    // The index is checked first because ToRect turns p into a cell position.
    Match3Core::CheckBlockCellIndex(importerName, coverKind, p, boardArea);
    const Match3Core::GridRect rect = ToRect(boardArea);
    // Summed wide: w and h come from the file and may be near the int limit.
    const bool inside = w >= 1 && h >= 1
                        && std::int64_t{rect.col} + rect.colCount <= std::int64_t{boardArea.col} + boardArea.colCount
                        && std::int64_t{rect.row} + rect.rowCount <= std::int64_t{boardArea.row} + boardArea.rowCount;
    // With a board starting at column 0 and 9 columns wide, a cover at column 7 may have w 2 (7 +
    // 2 = 9), while w 3 gives 10 and throws. Zero or negative sizes throw too.
    if (!inside)
        throw Match3Core::M3Exception(importerName,
                                      std::string(coverKind) + " at cell index " + std::to_string(p) + " of " +
                                          std::to_string(w) + "x" + std::to_string(h) + " cells leaves the board!",
                                      {}, 2);
}

} // namespace Norvellan::Match3
