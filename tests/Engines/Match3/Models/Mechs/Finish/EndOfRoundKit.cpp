/*
 * Builds the rounds of the end-of-round tests from a text picture and draws the board back as
 * text. LoadRound feeds one picture to both the mech registry and the level blocks, so tiles and
 * board agree in size; PictureTileMech then places the tiles while the round loads. Answers and
 * exits are sent as input actions, and what follows reaches the recorder through the subscriptions
 * LoadRound makes.
 */
#include "Engines/Match3/Models/Mechs/Finish/EndOfRoundKit.h"

#include "../../RoundKit.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ExitAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechDescriptor.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3::Testing {

// The tiles come from the picture, not from the level. A digit gives a coloured tile of this mech,
// '3' being colour 3. A 'b' gives a colourless tile owned by the LINE mech, which therefore has to
// be registered.
void PictureTileMech::Load(Match3Core::BaseLevel& /*level*/)
{
    auto& pool = Api().RoundShared<ColorTilePool>(4);
    for (std::size_t row = 0; row < _board.size(); ++row) {
        for (std::size_t col = 0; col < _board[row].size(); ++col) {
            const char ch = _board[row][col];
            const bool isBoost = ch == 'b';
            // Other characters, '.' and '#' among them, leave the cell without a tile.
            if (!isBoost && (ch < '1' || ch > '6'))
                continue;
            auto* parent = isBoost ? Api().FindMech<Match3Core::BaseMech>(MechId::LINE) : static_cast<Match3Core::BaseMech*>(this);
            Tile& tile = Api().CreateTile<ColorTile>(parent, pool, !isBoost, !isBoost, isBoost ? 0 : ch - '0');
            Api().LoadTileInCell(tile, Match3Core::GridCell(static_cast<int>(row), static_cast<int>(col)));
        }
    }
}

// The tile has no colour, so Picture draws it as 'B'. Its parent is this mech, whose name the
// recorder writes into the journal.
Tile& FakeBoostMech::CreateTile()
{
    return Api().CreateTile<ColorTile>(this, Api().RoundShared<ColorTilePool>(4), false, false, 0);
}

RulesTestEngine::DescriptorList EndOfRoundDescriptors(const std::vector<std::string>& board)
{
    RulesTestEngine::DescriptorList list;
    list.push_back(std::make_unique<InputMechDescriptor>());
    list.push_back(std::make_unique<GoalMechDescriptor>());
    list.push_back(std::make_unique<TurnMechDescriptor>());
    list.push_back(std::make_unique<FinishMechDescriptor>());
    list.push_back(std::make_unique<FailProlongMechDescriptor>());
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::MAGIC_TIME, "magic-time",
                                                      [] { return std::make_unique<SkippableMagicTimeMech>(); }));
    list.push_back(std::make_unique<SpawnMechDescriptor>());
    list.push_back(std::make_unique<MatchMechDescriptor>());
    list.push_back(std::make_unique<ShuffleMechDescriptor>());
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::ICE, "ice", [] { return std::make_unique<FakeIceMech>(); }));
    // The board is captured by value because the descriptor is returned and outlives the
    // parameter.
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::SIMPLE_TILE, "simple-tile",
                                                      [board] { return std::make_unique<PictureTileMech>(board); }));
    // One fake class serves all three boosters; the id and name tell them apart, as in "boost
    // line" and "boost bomb".
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{
             {MechId::LINE, "line"}, {MechId::BOMB, "bomb"}, {MechId::COLOR_BOMB, "color-bomb"}})
        list.push_back(std::make_unique<LambdaDescriptor>(id, name, [] { return std::make_unique<FakeBoostMech>(); }));
    return list;
}

// The picture must have at least one row, and the first row sets the width for the others.
std::vector<JsonBlock> EndOfRoundBlocks(const EndOfRoundSetup& setup)
{
    const int rows = static_cast<int>(setup.board.size());
    const int cols = static_cast<int>(setup.board.front().size());
    std::vector<int> enabled;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (setup.board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#')
                enabled.push_back(r * cols + c);
    nlohmann::json goals = nlohmann::json::array();
    for (const auto& [color, count] : setup.goals)
        goals.push_back({{"dmi", MechId::GOAL}, {"smi", MechId::SIMPLE_TILE}, {"c", count}, {"si", color}});
    return {{"board", 3, nlohmann::json{{"rowCount", rows}, {"colCount", cols}, {"cells", enabled}}.dump()},
            {"goal", 81, nlohmann::json{{"goals", goals}}.dump()},
            {"turn", 20, nlohmann::json{{"count", setup.turns}}.dump()}};
}

void EndOfRoundTest::LoadRound(const EndOfRoundSetup& setup)
{
    // A test may load more than once, so the old round goes before the level and engine it was
    // built on. The recorder is not cleared and keeps its earlier entries.
    round.reset();
    level.Clear();
    engine.reset();
    // The engine keeps the lambda, while the setup may be a temporary, so the lambda gets its own
    // copy of the board.
    const std::vector<std::string> board = setup.board;
    engine = std::make_unique<RulesTestEngine>([board] { return EndOfRoundDescriptors(board); });

    Engine::Log::SetEcho(false);
    ImportJson(level, EndOfRoundBlocks(setup));
    round = std::make_unique<LevelRound>(engine->CreateMechApi());
    // Subscribed before Load, so the view can hear the round while it loads. The mechs' own
    // listeners are joined after the load is known to have succeeded.
    roundListening = round->listeners.Subscribe(view);
    const int code = round->Load(level);
    Engine::Log::SetEcho(true);
    // Checked after echo is back on, since a failed ASSERT returns from here and would leave the
    // log silent for later tests.
    ASSERT_EQ(code, 0);
    finishListening = Finish().listeners.Subscribe(view);
    failProlongListening = FailProlong().listeners.Subscribe(view);
    shuffleListening = Shuffle().listeners.Subscribe(view);
}

// Returns false when the answer is refused, in which case the offer stays open.
bool EndOfRoundTest::Answer(bool accepted, std::vector<StartAndFailBoostsType> boosts)
{
    return round->TryTriggerInputAction(std::make_shared<AnswerProlongAction>(accepted, std::move(boosts)));
}

bool EndOfRoundTest::Exit()
{
    return round->TryTriggerInputAction(std::make_shared<ExitAction>());
}

// The order of the tests matters: a disabled cell is settled first, then an empty one, and the
// tile is read last. A tile that is not of a colour type becomes 'B', so the kinds of booster look
// alike here; the journal tells them apart.
std::vector<std::string> EndOfRoundTest::Picture() const
{
    std::vector<std::string> rows;
    const auto& area = Api().BoardArea();
    for (int r = 0; r < area.rowCount; ++r) {
        std::string row;
        for (int c = 0; c < area.colCount; ++c) {
            const BoardCell* cell = Api().GetBoardCell(Match3Core::GridCell(r, c));
            if (!cell->IsEnabled())
                row += '#';
            else if (!cell->fixedTile)
                row += '.';
            else if (cell->fixedTile->isColorType)
                row += static_cast<char>('0' + cell->fixedTile->ColorId());
            else
                row += 'B';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace Norvellan::Match3::Testing
