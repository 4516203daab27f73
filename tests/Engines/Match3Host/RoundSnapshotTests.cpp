#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"

#include "Core/Log.h"

#include "../Match3/Models/Mechs/Hit/RoundFingerprint.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace RoundSnapshotTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

const std::filesystem::path LEVELS = std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels";

// A round of a shipped level moved by the bot's picks: settle, pick one of
// the turns the searcher finds, play it.
class BotMoves {
public:
    BotMoves(LevelRound& round, int seed) : _round(round), _picker(seed)
    {
        _searcher.Load(dynamic_cast<MechApi&>(round.GetBaseMechApi()));
    }

    // False once the round has ended or takes no move.
    bool Move()
    {
        Settle();
        if (!_round.FindMech<InputMech>()->IsInputEnabled())
            return false;
        _searcher.Search();
        const auto& turns = _searcher.Turns();
        if (turns.empty())
            return false;
        const auto& turn = turns[static_cast<std::size_t>(_picker.Pick(static_cast<int>(turns.size())))];
        return _round.TryTriggerInputAction(TurnSearcher::TurnToInputAction(turn));
    }
    void Settle()
    {
        ASSERT_TRUE(M3HostKit::Settle(_round, 10, _round.PassedTime() + 600000, _round.FindMech<FailProlongMech>(),
                                      _round.FindMech<MagicTimeMech>()));
    }
    // The pick stream as it stands, for a second run from the same point.
    M3Bot::MovePicker& Picker() { return _picker; }

private:
    LevelRound& _round;
    TurnSearcher _searcher;
    M3Bot::MovePicker _picker;
};

// What the round host reports of the round and what the tests compare of
// its insides (clock, timeline, randomizer, tiles and locks).
std::string Outcome(LevelRound& round)
{
    return M3HostKit::Dump(M3HostKit::RoundJson(round)) + "\n" + RoundFingerprint(round);
}

// A level saved at rest after some moves, played on, then loaded back and
// played on with the same picks: the two continuations end alike, board,
// goals, turns, replay and randomizer.
void ExpectSnapshotPlaysOnIdentically(const std::filesystem::path& file, int seed, int snapshotAt)
{
    SCOPED_TRACE(file.filename().string() + ", seed " + std::to_string(seed) + ", snapshot after "
                 + std::to_string(snapshotAt) + " moves");
    const M3 engine;
    const auto level = M3HostKit::ImportLevel(*M3HostKit::ReadFile(file.string()), file.filename().string());
    constexpr int MOVES_ON = 3;
    level->LoadRandomSeed(seed);
    level->Replay().LoadForRecord();
    LevelRound round(engine.CreateMechApi());
    M3HostKit::LoadRound(round, *level);
    const M3ViewAnswers viewAnswers(round);

    BotMoves moves(round, seed);
    for (int i = 0; i < snapshotAt; ++i)
        ASSERT_TRUE(moves.Move()) << "move " << i;
    moves.Settle();
    ASSERT_TRUE(round.SaveStateAllowed());
    auto state = round.CreateState();
    round.SaveState(*state);
    const std::string atSnapshot = Outcome(round);
    const M3Bot::MovePicker picker = moves.Picker();

    for (int i = 0; i < MOVES_ON; ++i)
        ASSERT_TRUE(moves.Move()) << "move " << i << " after the snapshot";
    moves.Settle();
    const std::string firstRun = Outcome(round);
    ASSERT_NE(firstRun, atSnapshot);

    ASSERT_TRUE(round.LoadStateAllowed());
    round.LoadState(*state);
    EXPECT_EQ(Outcome(round), atSnapshot);
    moves.Picker() = picker;
    for (int i = 0; i < MOVES_ON; ++i)
        ASSERT_TRUE(moves.Move()) << "move " << i << " after loading the snapshot";
    moves.Settle();
    EXPECT_EQ(Outcome(round), firstRun);
    round.Clear();
}

// The mixed level, several seeds and points, so that the snapshot finds the
// elements in different states.
TEST(RoundSnapshotTest, AMidRoundSnapshotOfTheMixedLevelPlaysOnIdentically)
{
    ::Engine::Log::SetEcho(false);
    for (int seed = 1; seed <= 4; ++seed)
        for (int snapshotAt : {3, 7})
            ExpectSnapshotPlaysOnIdentically(LEVELS / "mixed-9x9.json", seed, snapshotAt);
    ::Engine::Log::SetEcho(true);
}

// Ice riding a conveyor ring: the belt's steps re-lay the diagonal routes
// around it, so cells keep their diagonal feeds in an order of their own.
TEST(RoundSnapshotTest, AMidRoundSnapshotOfIceOnAConveyorPlaysOnIdentically)
{
    ::Engine::Log::SetEcho(false);
    const auto file
        = std::filesystem::path(QM_SOURCE_DIR) / "tests" / "fixtures" / "levels" / "ice-on-conveyor-9x9.json";
    for (int seed = 1; seed <= 4; ++seed)
        for (int snapshotAt : {3, 5, 7})
            ExpectSnapshotPlaysOnIdentically(file, seed, snapshotAt);
    ::Engine::Log::SetEcho(true);
}

} // namespace

} // namespace RoundSnapshotTests
