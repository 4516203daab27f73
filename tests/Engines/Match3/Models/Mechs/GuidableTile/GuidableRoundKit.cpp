#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3::Testing {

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
    nlohmann::json level = nlohmann::json::parse(PlainLevelText(plain));
    const auto indexes = [&plain](const std::vector<std::pair<int, int>>& cells) { return CellIndexes(plain, cells); };
    for (const GuidableBlock& block : blocks) {
        const nlohmann::json data{{"maxTotal", block.maxTotal},
                                  {"maxOnBoard", block.maxOnBoard},
                                  {"tiles", indexes(block.tiles)},
                                  {"receivers", indexes(block.receivers)}};
        level["blocks"].push_back({{"id", block.id}, {"reqVer", block.version}, {"data", data.dump()}});
    }
    if (!goals.empty()) {
        nlohmann::json records = nlohmann::json::array();
        for (const GoalEntry& goal : goals)
            records.push_back(
                {{"dmi", 20}, {"dsi", 0}, {"smi", goal.mechId}, {"c", goal.count}, {"si", goal.subId}, {"a", 0}});
        for (nlohmann::json& block : level["blocks"])
            if (block["id"] == "goal")
                block["data"] = nlohmann::json{{"goals", records}}.dump();
    }
    return level.dump();
}

} // namespace Norvellan::Match3::Testing
