/*
 * Turns a plain level, element blocks and goals into level text, then drives and inspects the
 * round loaded from it. The board has to be set on the plain level before CellIndex is called,
 * since its width decides the indexes written into block data. Nothing is kept between calls: the
 * helpers that take a round work on that round's own state.
 */
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvellan::Match3::Testing {

std::string ElementLevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks,
                             const std::vector<GoalEntry>& goals)
{
    nlohmann::json level = nlohmann::json::parse(PlainLevelText(plain));
    for (const ElementBlock& block : blocks)
        level["blocks"].push_back({{"id", block.id}, {"reqVer", block.version}, {"data", block.data}});
    if (!goals.empty()) {
        nlohmann::json records = nlohmann::json::array();
        for (const GoalEntry& goal : goals)
            records.push_back({{"dmi", goal.destMechId},
                               {"dsi", goal.destSubId},
                               {"smi", goal.mechId},
                               {"c", goal.count},
                               {"si", goal.subId},
                               {"a", goal.mode}});
        // Block data is JSON text held in a string, so the goals are dumped once here and again
        // with the level. Without a block of id "goal" the records go nowhere.
        for (nlohmann::json& block : level["blocks"])
            if (block["id"] == "goal")
                block["data"] = nlohmann::json{{"goals", records}}.dump();
    }
    return level.dump();
}

std::vector<std::string> StripedBoard(int rows, int cols, const std::vector<std::pair<int, int>>& freeCells)
{
    // Each row is cols + 4 characters wide, so with 5 columns cell (1,1) has index 1 * 9 + 1 = 10,
    // not 6.
    std::vector<std::string> board(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.') + "#...");
    // Row 1, column 3 gives (2 + 3) % 5 = 0, so '1'.
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = static_cast<char>('1' + (2 * row + col) % 5);
    for (const auto& [row, col] : freeCells)
        board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = '.';
    return board;
}

int CellIndex(const PlainLevel& plain, int row, int col)
{
    const int cols = plain.board.empty() ? 0 : static_cast<int>(plain.board[0].size());
    return row * cols + col;
}

LoadOutcome LoadLevel(const std::string& levelText)
{
    // Only M3Exception becomes an outcome; anything else thrown while loading reaches the caller.
    try {
        PlainRound round(levelText);
        return {round.LoadCode(), {}};
    } catch (const Match3Core::M3Exception& fault) {
        return {fault.Code(), fault.what()};
    }
}

std::unique_ptr<Match3Core::BaseLevelRoundState> SaveRoundState(PlainRound& round)
{
    if (!round.Round().SaveStateAllowed())
        throw std::runtime_error("the round may not save its state now");
    auto state = round.Round().CreateState();
    round.Round().SaveState(*state);
    return state;
}

void LoadRoundState(PlainRound& round, Match3Core::BaseLevelRoundState& state)
{
    if (!round.Round().LoadStateAllowed())
        throw std::runtime_error("the round may not load a state now");
    round.Round().LoadState(state);
}

void Advance(PlainRound& round, int ms)
{
    // 25 ms runs as 10, 10 and 5; zero or less makes no update.
    while (ms > 0) {
        const int step = std::min(ms, 10);
        round.Round().Update(step);
        ms -= step;
    }
}

std::vector<std::string> TilesFixedOverOthers(PlainRound& round)
{
    std::vector<std::string> ghosts;
    // Tiles with no fixed cell are passed over.
    for (Tile* tile : ApiOf(round).BoardTiles())
        if (tile->fixedCell && tile->fixedCell->fixedTile != tile)
            ghosts.push_back(tile->ToString());
    return ghosts;
}

void HitCellOnce(PlainRound& round, Match3Core::GridCell pos, HitStrength strength, int colorId)
{
    // A fresh source id per call keeps repeated hits on one cell distinct.
    auto& hits = round.Mech<HitMech>();
    hits.HitOneCellOnly(CellAt(round, pos), strength, colorId, hits.GenerateHitSourceId());
}

} // namespace Norvellan::Match3::Testing
