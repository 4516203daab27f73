/*
 * Parses the safe block's JSON into safes and checks how they lie on the board. Check looks at
 * what ReadJsonText filled in, so it has to run second.
 */
#include "Engines/Match3/Models/Mechs/Safe/Levels/Importers/Json/SafeMechBlockDataV71.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3/Models/Mechs/SquareObject/Levels/Importers/Json/SquareBlockFields.h"

namespace Norvellan::Match3 {

void SafeMechBlockDataV71::ReadJsonText(std::string_view text)
{
    SquareBlockFields::ReadSquares(Match3Core::LevelJsonFields::ParseObject(text), "safes", safes);
}

void SafeMechBlockDataV71::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // The claims live for this call only, so overlaps are looked for among this block's safes.
    BlockObjectCells cells(importerName, boardArea);
    SquareBlockData::Claim(cells, "Safe", safes);
}

} // namespace Norvellan::Match3
