#pragma once

// Plain rounds with guidable elements: the plain level's file with key or
// duck blocks added and its goal block replaced.

#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

struct GuidableBlock {
    std::string id = "key";
    int version = 55;
    int maxTotal = 0;
    int maxOnBoard = 0;
    // Cells as (row, col) on the plain level's board.
    std::vector<std::pair<int, int>> tiles;
    std::vector<std::pair<int, int>> receivers;
};

// The plain level's text with the blocks added and, when goals is not
// empty, the goal block holding exactly those goals.
std::string GuidableLevelText(const PlainLevel& plain, const std::vector<GuidableBlock>& blocks,
                              const std::vector<GoalEntry>& goals);

// Board-area indexes of (row, col) cells of the plain level.
nlohmann::json CellIndexes(const PlainLevel& plain, const std::vector<std::pair<int, int>>& cells);

} // namespace Norvellan::Match3::Testing
