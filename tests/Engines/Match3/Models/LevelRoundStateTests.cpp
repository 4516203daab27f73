#include "Mechs/Hit/RoundFingerprint.h"
#include "Mechs/Match/MatchRoundKit.h"
#include "Replays/ReplayTestKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/LevelRoundState.h"

#include <gtest/gtest.h>

namespace LevelRoundStateTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// The colours and ids of the board's tiles, cell by cell.
std::vector<std::string> BoardTexts(const GameTestApi& api)
{
    std::vector<std::string> texts;
    for (const BoardCell* cell : api.EnabledBoardCells())
        texts.push_back(cell->fixedTile ? cell->fixedTile->ToString() : "-");
    return texts;
}

TEST(LevelRoundStateTest, GameRoundRestoresItsBoardAndDrawsOnAsFromTheSnapshot)
{
    ::Engine::Log::SetEcho(false);
    ReplayTestEngine engine;
    Level level;
    ImportBoardLevel(level, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 99);
    LevelRound round(engine.CreateMechApi());
    ASSERT_EQ(round.Load(level), 0);
    auto& api = dynamic_cast<GameTestApi&>(round.GetBaseMechApi());
    round.Update(25);

    ASSERT_TRUE(round.AreAllMechIsStable());
    ASSERT_TRUE(round.SaveStateAllowed());
    auto state = round.CreateState();
    ASSERT_NE(dynamic_cast<LevelRoundState*>(state.get()), nullptr);
    round.SaveState(*state);
    const auto board = BoardTexts(api);

    const auto draws = [&api] {
        std::vector<int> values;
        for (int i = 0; i < 4; ++i)
            values.push_back(api.Random().GetInt(1, 1000));
        values.push_back(api.CreateColorTile(2).Id());
        return values;
    };
    const auto afterSave = draws();
    ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<SwapTestAction>(Norvellan::Match3Core::GridCell{0, 0},
                                                                             Norvellan::Match3Core::GridCell{1, 0})));
    round.Update(400);

    ASSERT_TRUE(round.LoadStateAllowed());
    round.LoadState(*state);
    EXPECT_EQ(round.PassedTime(), 25);
    EXPECT_EQ(BoardTexts(api), board);
    EXPECT_EQ(api.ExistentTileCount(), 9);
    // The input log comes back too: the swap made after the snapshot is gone.
    EXPECT_TRUE(round.InputMech()->GetActionLogItems().empty());
    EXPECT_EQ(draws(), afterSave);
    round.Clear();
    EXPECT_FALSE(round.SaveStateAllowed());
    ::Engine::Log::SetEcho(true);
}

TEST(LevelRoundStateTest, ARefusedSnapshotLeavesTheRoundExactlyAsItWas)
{
    MatchKit::MatchRound game({"123", "231", "312"});
    ASSERT_EQ(game.Load(), 0);
    LevelRound& round = *game.round;
    round.Update(25);
    ASSERT_TRUE(round.LoadStateAllowed());
    auto state = round.CreateState();
    round.SaveState(*state);
    const std::string saved = RoundFingerprint(round);

    // The round moves on: a later clock, a tile gone, a task queued.
    round.Update(400);
    game.Api().KillTile(*game.TileAt(1, 1), true);
    game.Api().ScheduleAction(50, [] {});
    const std::string before = RoundFingerprint(round);
    ASSERT_NE(before, saved);
    try {
        round.LoadState(*state);
        FAIL() << "a queued task must refuse the snapshot";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "operation is not allowed now!");
    }
    EXPECT_EQ(RoundFingerprint(round), before);

    // Once the task has run the same record applies in full.
    round.Update(50);
    round.LoadState(*state);
    EXPECT_EQ(RoundFingerprint(round), saved);
}

} // namespace

} // namespace LevelRoundStateTests
