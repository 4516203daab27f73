#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"

namespace Norvellan::Match3::Testing {

PlainLevel SwapMatchLevel()
{
    PlainLevel plain;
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

std::string FloorLevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks,
                           const std::vector<GoalEntry>& goals)
{
    nlohmann::json level = nlohmann::json::parse(GuidableLevelText(plain, {}, goals));
    for (const ElementBlock& block : blocks)
        level["blocks"].push_back({{"id", block.id}, {"reqVer", block.version}, {"data", block.data.dump()}});
    return level.dump();
}

} // namespace Norvellan::Match3::Testing
