/*
 * Turns each square's index p into a 2x2 rect and claims it under the given kind, in list order.
 */
#include "Engines/Match3/Models/Mechs/SquareObject/Levels/Importers/Json/SquareBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

namespace Norvellan::Match3 {

void SquareBlockData::Claim(BlockObjectCells& cells, std::string_view kind, const std::vector<SquareBlockData>& squares)
{
    // The level l is not checked here, and an empty list claims nothing.
    for (const SquareBlockData& square : squares)
        cells.Claim(kind, cells.RectFrom(kind, square.p, 2, 2));
}

} // namespace Norvellan::Match3
