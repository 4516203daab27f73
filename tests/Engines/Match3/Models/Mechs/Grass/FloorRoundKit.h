#pragma once

// Plain rounds with floor and board elements: the plain level's file with
// element blocks added and its goal block replaced.

#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

struct FloorBlock {
    std::string id;
    int version;
    nlohmann::json data;
};

// A 4 x 5 board of four colours where only the swap of (3,2) with (2,2)
// matches: three reds in row 2, cells (2,0) to (2,2).
PlainLevel SwapMatchLevel();

// The plain level's text with the blocks added and, when goals is not
// empty, the goal block holding exactly those goals.
std::string FloorLevelText(const PlainLevel& plain, const std::vector<FloorBlock>& blocks,
                           const std::vector<GoalEntry>& goals);

} // namespace Norvellan::Match3::Testing
