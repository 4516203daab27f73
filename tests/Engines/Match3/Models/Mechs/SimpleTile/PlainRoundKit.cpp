/*
 * Turns a board drawn as characters into the text of a level, loads a round from it and draws the
 * board back as characters. PlainLevelText writes the blocks and calls GeneratorDataForTopRow when
 * the level brings no generator data of its own. PlainRound then imports the text, loads the round
 * and keeps the load code, Settle runs the clock until the round rests, and Picture shows the
 * result.
 */
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"

#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Norvellan::Match3::Testing {

namespace {

// The first row sets the width for the whole board, and cells are read up to it in each row, so no
// row may be shorter. A board without rows has width 0.
int ColCount(const PlainLevel& level)
{
    return level.board.empty() ? 0 : static_cast<int>(level.board[0].size());
}

} // namespace

// Gives each column one layout, at its topmost cell that is not '#'; a column of nothing but '#'
// gets none. With the rows "#1" and "11", column 0 starts at index 1 * 2 + 0 = 2 and column 1 at
// index 1.
std::string GeneratorDataForTopRow(const PlainLevel& level)
{
    const int cols = ColCount(level);
    nlohmann::json tiles = nlohmann::json::array();
    nlohmann::json weights = nlohmann::json::array();
    for (const int color : level.colors) {
        // Tiles and weights are filled in step, so each colour has its weight at the same
        // position, and all weigh the same.
        tiles.push_back({{"m", 40}, {"t", color}});
        weights.push_back(1.0);
    }
    nlohmann::json layouts = nlohmann::json::array();
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < static_cast<int>(level.board.size()); ++row)
            if (level.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#') {
                layouts.push_back({{"p", row * cols + col}, {"d", 2}});
                // Leaves the row loop at the first open cell; without it every open cell of the
                // column would get a layout.
                break;
            }
    return nlohmann::json{{"colors", level.colors},
                          {"tiles", tiles},
                          {"usuals", {{"layouts", layouts}, {"props", {{"w", weights}}}}}}
        .dump();
}

std::string PlainLevelText(const PlainLevel& level)
{
    const int rows = static_cast<int>(level.board.size());
    const int cols = ColCount(level);
    nlohmann::json cells = nlohmann::json::array();
    nlohmann::json tiles = nlohmann::json::array();
    nlohmann::json noTiles = nlohmann::json::array();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const char ch = level.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            // Cells are numbered row by row: with four columns, (2,3) is 2 * 4 + 3 = 11.
            const int index = row * cols + col;
            if (ch == '#')
                continue;
            cells.push_back(index);
            // A digit from 1 to 6 is the colour itself and '?' a tile with colour 0. '-' lists the
            // cell as having no tile, while another character, such as '.', keeps the cell but
            // says nothing about its tile.
            if (ch >= '1' && ch <= '6')
                tiles.push_back({{"p", index}, {"c", ch - '0'}});
            else if (ch == '?')
                tiles.push_back({{"p", index}, {"c", 0}});
            else if (ch == '-')
                noTiles.push_back(index);
        }
    }
    // The data of a block is itself JSON text held in a string, so the callers dump it before it
    // goes into the outer object.
    const auto block = [](const std::string& id, int reqVer, const std::string& data) {
        return nlohmann::json{{"id", id}, {"reqVer", reqVer}, {"data", data}};
    };
    nlohmann::json blocks = nlohmann::json::array();
    blocks.push_back(block("board", 3, nlohmann::json{{"rowCount", rows}, {"colCount", cols}, {"cells", cells}}.dump()));
    // Data given by the level is used unchanged, so it has to fit generatorVersion.
    blocks.push_back(block("generator", level.generatorVersion,
                           level.generatorData.empty() ? GeneratorDataForTopRow(level) : level.generatorData));
    if (level.withGoalBlock)
        blocks.push_back(block("goal", 81,
                           nlohmann::json{{"goals", nlohmann::json::array({nlohmann::json{
                                                          {"dmi", 20}, {"dsi", 0}, {"smi", 40}, {"c", level.goalCount},
                                                          {"si", level.goalColor}, {"a", 0}}})}}
                               .dump()));
    blocks.push_back(block("turn", 20, nlohmann::json{{"count", level.turns}}.dump()));
    blocks.push_back(block("progression", 31,
                           level.progressionData.empty() ? R"({"single":1,"pages":[{"row":0,"col":0}]})"
                                                         : level.progressionData));
    if (level.withSimpleTileBlock)
        blocks.push_back(block("simple-tile", level.simpleTileVersion,
                               level.simpleTileData.empty()
                                   ? nlohmann::json{{"tiles", tiles}, {"noTiles", noTiles}}.dump()
                                   : level.simpleTileData));
    return nlohmann::json{{"project", "quillmere"}, {"buildVer", 84}, {"buildMinorVer", 7}, {"buildCoreVer", 3}, {"blocks", blocks}}
        .dump();
}

// Seed and replay are set on the level before the round loads it. A load that fails does not throw
// but leaves its code for the test to check, whereas a replay text that does not decode throws.
PlainRound::PlainRound(const std::string& levelText, int seed, const std::string& replayText)
{
    const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, "plain.json", 0);
    _level.Import(*importer);
    _level.LoadRandomSeed(seed);
    // Without a replay text the round records; with one it plays back.
    if (replayText.empty()) {
        _level.Replay().LoadForRecord();
    } else {
        Match3Core::BaseReplayDecoder::DecodeErrorType error = Match3Core::BaseReplayDecoder::DecodeErrorType::None;
        if (!_level.Replay().TryLoadForPlayback(replayText, error))
            throw std::runtime_error("replay does not decode");
    }
    // The mech api comes from the engine behind BaseM3::Get(), so a test needs its engine before
    // it builds a round.
    _round = std::make_unique<LevelRound>(Match3Core::BaseM3::Get().CreateMechApi());
    _loadCode = _round->Load(_level);
}

// A round waiting for an answer to its fail prolong request counts as settled even if some mech is
// not stable. In replay playback the answer is always no.
bool PlainRound::IsSettled() const
{
    const auto* failProlong = _round->FindMech<FailProlongMech>();
    return !_round->IsReplayPlaybackMode()
        && (_round->AreAllMechIsStable() || (failProlong && failProlong->HasPendingRequest()));
}

// Returns without moving the clock if the round is already at rest. Otherwise it goes in steps of
// 10 ms and may pass the limit by part of a step: from time 0, a maxTime of 25 ends at 30.
bool PlainRound::Settle(int maxTime)
{
    const int end = _round->PassedTime() + maxTime;
    while (_round->PassedTime() < end) {
        if (IsSettled())
            return true;
        // Magic time waits for its view's continue command; answer as the view does.
        if (M3ViewAnswers::TryAnswerMagicTimeContinue(*_round))
            continue;
        _round->Update(10);
    }
    // The last step may have brought the round to rest after the check inside the loop.
    return IsSettled();
}

// The strings start at the top left of the board's area, so the first one is the area's top row
// and not always row 0.
std::vector<std::string> PlainRound::Picture() const
{
    std::vector<std::string> rows;
    const auto* board = _round->FindMech<BoardMech>();
    const Match3Core::GridRect& area = board->Area();
    // The bottom row and the right column lie just outside the area, so both loops stop before
    // them.
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        std::string line;
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            // Missing and disabled cells both show as '#'. A dot means no fixed tile, which also
            // covers a cell where a blocker has taken its place.
            const BoardCell* cell = board->GetCell({row, col}, true);
            if (!cell || !cell->IsEnabled())
                line += '#';
            else if (!cell->fixedTile)
                line += '.';
            else if (!cell->fixedTile->hasColor)
                line += '?';
            else
                line += static_cast<char>('0' + cell->fixedTile->ColorId());
        }
        rows.push_back(line);
    }
    return rows;
}

} // namespace Norvellan::Match3::Testing
