/*
 * Turns blocks described by (row, col) cells into the JSON text the shared level writer takes.
 */
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3::Testing {

// Counts row by row with the width of the first board row: with 4 columns (2,1) becomes 9. An
// empty board gives width 0, leaving just the column.
nlohmann::json CellIndexes(const PlainLevel& plain, const std::vector<std::pair<int, int>>& cells)
{
    const int cols = plain.board.empty() ? 0 : static_cast<int>(plain.board[0].size());
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [row, col] : cells)
        list.push_back(row * cols + col);
    return list;
}

std::string GuidableLevelText(const PlainLevel& plain, const std::vector<GuidableBlock>& blocks,
                              const std::vector<GoalEntry>& goals)
{
    const auto indexes = [&plain](const std::vector<std::pair<int, int>>& cells) { return CellIndexes(plain, cells); };
    std::vector<ElementBlock> elementBlocks;
    for (const GuidableBlock& block : blocks) {
        const nlohmann::json data{{"maxTotal", block.maxTotal},
                                  {"maxOnBoard", block.maxOnBoard},
                                  {"tiles", indexes(block.tiles)},
                                  {"receivers", indexes(block.receivers)}};
        // The data goes in as dumped text, not as nested JSON, so its quotes appear escaped in the
        // level's text.
        elementBlocks.push_back({block.id, block.version, data.dump()});
    }
    return ElementLevelText(plain, elementBlocks, goals);
}

} // namespace Norvellan::Match3::Testing
