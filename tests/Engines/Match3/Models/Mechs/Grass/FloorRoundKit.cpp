/*
 * Supplies a small fixed board and turns floor blocks into level text: each block's json is dumped
 * to a string, and ElementLevelText does the rest with the goals passed through unchanged.
 */
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"

namespace Norvellan::Match3::Testing {

PlainLevel SwapMatchLevel()
{
    PlainLevel plain;
    // Swapping the 1 at (3,2) with the 4 at (2,2) turns row 2 from 11454 into 11154.
    plain.board = {
        "32543",
        "23432",
        "11454",
        "54125",
    };
    plain.colors = {2, 3, 4, 5};
    plain.goalCount = 3;
    plain.turns = 5;
    return plain;
}

std::string FloorLevelText(const PlainLevel& plain, const std::vector<FloorBlock>& blocks,
                           const std::vector<GoalEntry>& goals)
{
    std::vector<ElementBlock> elementBlocks;
    for (const FloorBlock& block : blocks)
        elementBlocks.push_back({block.id, block.version, block.data.dump()});
    return ElementLevelText(plain, elementBlocks, goals);
}

} // namespace Norvellan::Match3::Testing
