/*
 * Plays whole rounds with the bot and compares their outcomes: one thread against several, reused
 * levels and rounds against fresh ones, and written replays against the host's run command. A
 * round is fixed by its level and seed, so two ways of playing it must agree exactly, down to the
 * replay text and the final board. Observers passed to the bot are called on each settled board
 * before a move; some check the board, some record it, and one throws to break a round off. The
 * remaining tests drive the command line in-process and read its exit code and both output
 * streams.
 */
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"

#include "../../Support/TempDir.h"
#include "Core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace M3BotTests {

namespace {

using namespace Norvellan::Match3;

const std::filesystem::path LEVELS_DIR = std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels";

std::string LevelPath(const std::string& name)
{
    return (LEVELS_DIR / name).string();
}

// Opened as binary so the level text reaches the importer byte for byte. A file that cannot be
// opened gives an empty string, with no failure here.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What one host command returned and wrote to its two streams.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Keeps the log echo off while a test runs. TearDown turns it on again even after a failed ASSERT,
// since that only leaves the test body.
class M3BotTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }
    void TearDown() override { Engine::Log::SetEcho(true); }

    // Calls the host's entry point directly, so no process is started and the exit code is simply
    // the return value.
    static Outcome Host(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        Outcome outcome;
        outcome.code = M3Host::Run(args, out, err);
        outcome.out = out.str();
        outcome.err = err.str();
        return outcome;
    }

    M3 engine;
};

// Compares field by field, so that a failure names what drifted. The times must be equal exactly,
// with no tolerance.
void ExpectSameOutcome(const M3Bot::RoundOutcome& reused, const M3Bot::RoundOutcome& fresh, const std::string& name,
                       int seed)
{
    EXPECT_EQ(reused.seed, seed) << name;
    EXPECT_EQ(reused.result, fresh.result) << name << " seed " << seed;
    EXPECT_EQ(reused.turnsUsed, fresh.turnsUsed) << name << " seed " << seed;
    EXPECT_EQ(reused.passedTime, fresh.passedTime) << name << " seed " << seed;
    EXPECT_EQ(reused.replay, fresh.replay) << name << " seed " << seed;
    EXPECT_EQ(reused.board, fresh.board) << name << " seed " << seed;
    // The loop below indexes both lists, so their sizes must agree first. A failed ASSERT returns
    // from this helper only; the calling test goes on with its next round.
    ASSERT_EQ(reused.goals.size(), fresh.goals.size()) << name;
    for (std::size_t i = 0; i < fresh.goals.size(); ++i) {
        EXPECT_EQ(reused.goals[i].id, fresh.goals[i].id) << name;
        EXPECT_EQ(reused.goals[i].left, fresh.goals[i].left) << name << " seed " << seed;
        EXPECT_EQ(reused.goals[i].total, fresh.goals[i].total) << name;
    }
}

// What the bot checks on a board at rest before it moves: every enabled cell
// of the page holds a tile, no match stands ready, and a move is there (a
// board without one has been shuffled by now, or the round has ended).
struct SettledBoardChecker {
    void operator()(const LevelRound& round)
    {
        ++checks;
        // A cast to a reference throws std::bad_cast when the type does not fit, so there is no
        // null to test for.
        auto& api = dynamic_cast<MechApi&>(round.GetBaseMechApi());
        for (BoardCell* cell : api.ActivePageEnabledBoardCells())
            if (!cell->fixedTile)
                failures.push_back("empty cell " + cell->Pos().ToString() + " at " + std::to_string(round.PassedTime()));
        auto* matchMech = round.FindMech<MatchMech>();
        // Prepare and Cleanup bracket the check. The round plays on after this call, so the
        // cleanup runs whether or not a match was found.
        matchMech->PrepareForCheckHasAnyMatchOnField(api.UnhiddenCells());
        if (matchMech->CheckHasAnyMatchOnField())
            failures.push_back("a match stands ready at " + std::to_string(round.PassedTime()));
        matchMech->CleanupAfterCheckHasAnyMatchOnField();
        TurnSearcher searcher;
        searcher.Load(api);
        // The count is read after Load alone; Search is called only where the turns themselves are
        // needed.
        if (searcher.GetAvailableTurnInputActionCount() == 0)
            failures.push_back("no move at " + std::to_string(round.PassedTime()));
    }

    // Goes up on good boards too, so a test can tell a clean result from a checker that was never
    // called.
    int checks = 0;
    std::vector<std::string> failures;
};

// The same for rounds on several threads.
struct SharedSettledBoardChecker {
    void operator()(const LevelRound& round)
    {
        // Each call inspects its board with a checker of its own, so the threads do that work
        // without waiting for one another; only the merging of failures takes the lock.
        SettledBoardChecker local;
        local(round);
        checks += local.checks;
        if (local.failures.empty())
            return;
        const std::lock_guard lock(mutex);
        failures.insert(failures.end(), local.failures.begin(), local.failures.end());
    }

    // Neither an atomic nor a mutex can be copied, so this checker has to be handed over by
    // reference, and all threads write to the same object.
    std::atomic<int> checks{0};
    std::mutex mutex;
    std::vector<std::string> failures;
};

TEST_F(M3BotTest, SettledBoardsOfTheShippedLevelsStayPlayable)
{
    for (const char* name : {"reference-9x9.json", "small-7x7.json", "holes-9x9.json", "funnel-9x9.json"}) {
        SettledBoardChecker checker;
        // Seeds 1 to 6, played on one thread. Because of std::ref the calls reach this very
        // checker; a copy would keep its counts and failures to itself.
        const auto outcomes = M3Bot::PlayRounds(ReadText(LevelPath(name)), name, 1, 6, 1, std::ref(checker));
        // More than 30 checks over 6 rounds, that is above five settled boards a round on average,
        // so an empty failure list means something.
        EXPECT_GT(checker.checks, 6 * 5) << name;
        EXPECT_EQ(checker.failures, std::vector<std::string>{}) << name;
        for (const M3Bot::RoundOutcome& outcome : outcomes) {
            EXPECT_NE(outcome.result, "quit") << name;
            EXPECT_GT(outcome.turnsUsed, 0) << name;
            ASSERT_EQ(outcome.goals.size(), 1u) << name;
        }
    }
}

TEST_F(M3BotTest, JellyCountedOnThePageWhileStillAboveTheBoard)
{
    // Seeds whose generated jellies entered the page from above the board
    // and were recounted as off it: their later leave took the page count
    // below 0, an engine fault.
    for (const char* seed : {"105", "113"}) {
        const Outcome outcome = Host({"bot", LevelPath("jelly-8x8.json"), "--seed", seed, "--rounds", "1"});
        EXPECT_EQ(outcome.code, M3Host::EXIT_OK) << seed << ": " << outcome.err;
        // The error stream must be empty as well, so a complaint that leaves the exit code alone
        // still fails the test.
        EXPECT_EQ(outcome.err, "") << seed;
    }
}

TEST_F(M3BotTest, RoundsOnSeveralThreadsGiveWhatOneThreadGives)
{
    const std::string level = ReadText(LevelPath("reference-9x9.json"));
    const auto single = M3Bot::PlayRounds(level, "reference-9x9.json", 40, 8, 1);
    const auto parallel = M3Bot::PlayRounds(level, "reference-9x9.json", 40, 8, 4);
    ASSERT_EQ(single.size(), parallel.size());
    for (std::size_t i = 0; i < single.size(); ++i) {
        // Outcomes come in seed order, 40 to 47, whichever thread finishes first.
        EXPECT_EQ(parallel[i].seed, 40 + static_cast<int>(i));
        EXPECT_EQ(parallel[i].result, single[i].result);
        EXPECT_EQ(parallel[i].turnsUsed, single[i].turnsUsed);
        EXPECT_EQ(parallel[i].passedTime, single[i].passedTime);
        EXPECT_EQ(parallel[i].replay, single[i].replay);
        EXPECT_EQ(parallel[i].board, single[i].board);
    }
    // Guards the comparisons above: if the seed were ignored, all the rounds would be alike and
    // their equality would prove little.
    EXPECT_NE(single[0].replay, single[1].replay) << "the seed decides the round";
}

// The bot imports a level once for all its rounds: a round must leave the
// level as it found it, so rounds played one after another on one import end
// as rounds on fresh imports do, whatever was played before them.
TEST_F(M3BotTest, RoundsOnOneImportedLevelEndAsOnFreshImports)
{
    for (const char* name : {"reference-9x9.json", "small-7x7.json", "holes-9x9.json", "funnel-9x9.json"}) {
        const std::string text = ReadText(LevelPath(name));
        const std::unique_ptr<Level> level = M3Bot::ImportLevel(text, name);
        // Seed 3 comes back after seed 1, so the same round is played both on the new import and
        // on one already used. The second PlayRound starts from the text each time and serves as
        // the reference.
        for (const int seed : {3, 1, 3, 2})
            ExpectSameOutcome(M3Bot::PlayRound(*level, seed), M3Bot::PlayRound(text, name, seed), name, seed);
    }
}

// The bot keeps one round for all the rounds of a thread: what a round leaves
// behind in it after Clear (pools, timeline, remembered mech lookups) must not
// show in the next, even when the next plays another level.
TEST_F(M3BotTest, RoundsInOneKeptRoundEndAsInFreshRounds)
{
    // Lives through the whole test, so each round after the first starts on what the earlier ones
    // left in it.
    const std::unique_ptr<LevelRound> kept = M3Bot::CreateRound();
    std::map<std::string, std::unique_ptr<Level>> levels;
    for (const char* name : {"reference-9x9.json", "holes-9x9.json", "reference-9x9.json", "small-7x7.json",
                             "holes-9x9.json", "reference-9x9.json"}) {
        const std::string text = ReadText(LevelPath(name));
        // Each level is imported once by name; a level that comes back is therefore a used import
        // in a used round.
        if (!levels.count(name))
            levels[name] = M3Bot::ImportLevel(text, name);
        for (const int seed : {2, 5}) {
            const M3Bot::RoundOutcome reused = M3Bot::PlayRound(*kept, *levels[name], seed);
            // The test calls no Clear itself: PlayRound must have emptied the round before it
            // returned.
            EXPECT_TRUE(kept->Mechs().empty()) << "the kept round is left clear";
            ExpectSameOutcome(reused, M3Bot::PlayRound(text, name, seed), name, seed);
        }
    }
}

// The boards a round came to rest on before each move, with their times.
struct SettledBoards {
    void operator()(const LevelRound& round)
    {
        // The time heads the board text, so equal boards reached at different times still count as
        // different states.
        std::string state = std::to_string(round.PassedTime());
        for (const std::string& row : M3HostKit::BoardText(round))
            state += "\n" + row;
        states.push_back(std::move(state));
    }

    std::vector<std::string> states;
};

// Thrown by the observer to get out of PlayRound in the middle of a round. A type of its own lets
// EXPECT_THROW tell this exit from an engine error.
struct ClearedMidMove {};

// A kept round lends its mechs' lists, generators, input actions and the
// casts it has learnt to its next load: a load cleared while a move's cascade
// runs (a log, painted tiles and generators in use) must leave nothing in them
// that the next load sees, whichever level comes next. Every board at rest and every outcome of a
// round played after it must be a fresh round's.
TEST_F(M3BotTest, AKeptRoundClearedMidMovePlaysItsNextLoadsAsFreshRounds)
{
    struct Play {
        const char* level;
        int seed;
        // Moves made before the round is cleared during the next one; -1
        // plays the round to its end.
        int clearAfterMoves;
    };
    // The order matters. Seed 4 of reference-9x9.json is played four times: first in the new
    // round, then after a cleared bubbles round, after a cleared round of its own level, and after
    // a finished cats round. Whatever one of these left behind would show as a difference from the
    // fresh round.
    const Play plays[] = {
        {"reference-9x9.json", 4, -1}, {"bubbles-8x8.json", 7, 3},   {"reference-9x9.json", 4, -1},
        {"bubbles-8x8.json", 7, -1},   {"mixed-9x9.json", 2, 2},     {"reference-9x9.json", 9, 5},
        {"reference-9x9.json", 4, -1}, {"mixed-9x9.json", 2, -1},    {"jelly-8x8.json", 3, -1},
        // Boosters, combos and magic time, on levels of other mech sets.
        {"caskets-8x8.json", 5, -1},   {"parquet-7x7.json", 5, 3},   {"kites-8x8.json", 5, -1},
        {"parquet-7x7.json", 5, -1},   {"cats-8x8.json", 5, -1},     {"reference-9x9.json", 4, -1},
    };
    const std::unique_ptr<LevelRound> kept = M3Bot::CreateRound();
    std::map<std::string, std::unique_ptr<Level>> levels;
    for (const Play& play : plays) {
        const std::string text = ReadText(LevelPath(play.level));
        if (!levels.count(play.level))
            levels[play.level] = M3Bot::ImportLevel(text, play.level);
        Level& level = *levels[play.level];
        if (play.clearAfterMoves >= 0) {
            // Lives outside the lambda and is captured by reference, so the count holds however
            // the callback is copied.
            int settled = 0;
            const auto clearMidMove = [&](const LevelRound& round) {
                // With clearAfterMoves 3 the calls that see 0, 1 and 2 return and let the bot
                // move; the fourth call goes on to start a move and break off.
                if (settled++ < play.clearAfterMoves)
                    return;
                auto& api = dynamic_cast<MechApi&>(round.GetBaseMechApi());
                TurnSearcher searcher;
                searcher.Load(api);
                // Turns is read next, so the search has to run first; Load alone was enough for
                // the count in SettledBoardChecker.
                searcher.Search();
                // Takes the first turn the round accepts. The input goes through kept because the
                // observer sees the same round only as const.
                for (const TurnSearcher::TurnInfo& turn : searcher.Turns())
                    if (kept->TryTriggerInputAction(TurnSearcher::TurnToInputAction(turn)))
                        break;
                // Advances the round just enough for the move to be under way; the HasTasks check
                // below confirms that it has not finished.
                kept->Update(40);
                throw ClearedMidMove{};
            };
            EXPECT_THROW(M3Bot::PlayRound(*kept, level, play.seed, clearMidMove), ClearedMidMove) << play.level;
            EXPECT_TRUE(kept->TimeLine().HasTasks()) << play.level << ": cleared while the move still runs";
            // The exception left PlayRound with tasks still pending, so the test clears the round
            // itself before the next load.
            kept->Clear();
            continue;
        }
        SettledBoards reusedBoards;
        SettledBoards freshBoards;
        const M3Bot::RoundOutcome reused = M3Bot::PlayRound(*kept, level, play.seed, std::ref(reusedBoards));
        // Imports the level from its text and plays it outside the kept round, so nothing from the
        // earlier plays can reach it.
        const M3Bot::RoundOutcome fresh = M3Bot::PlayRound(text, play.level, play.seed, std::ref(freshBoards));
        ExpectSameOutcome(reused, fresh, play.level, play.seed);
        EXPECT_EQ(reusedBoards.states, freshBoards.states) << play.level << " seed " << play.seed;
        // Two empty or very short lists would also be equal; this makes sure there were boards to
        // compare.
        EXPECT_GT(freshBoards.states.size(), 3u) << play.level;
    }
}

TEST_F(M3BotTest, MovePicksDependOnlyOnTheRoundSeed)
{
    // Two pickers share seed 7 and must stay in step through all 50 picks; the third, on seed 8,
    // shows that the seed matters.
    M3Bot::MovePicker first(7);
    M3Bot::MovePicker again(7);
    M3Bot::MovePicker other(8);
    int differences = 0;
    for (int i = 0; i < 50; ++i) {
        const int pick = first.Pick(10);
        EXPECT_EQ(again.Pick(10), pick);
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 10);
        differences += other.Pick(10) != pick ? 1 : 0;
    }
    // Unrelated picks out of ten differ about nine times in ten, so about 45 of 50 are expected;
    // 20 leaves a wide margin.
    EXPECT_GT(differences, 20);
}

// The bot's board text read back agrees, cell by cell, with the board that
// m3 run prints for the same round.
void ExpectBoardTextMatchesRun(const std::string& text, const nlohmann::json& board)
{
    // Checked on the raw text, because getline below would accept a last row without its line end
    // just the same.
    ASSERT_TRUE(text.empty() || text.back() == '\n') << "every row ends its line";
    std::vector<std::string> lines;
    std::istringstream rows(text);
    for (std::string line; std::getline(rows, line);)
        lines.push_back(line);
    const auto cells = M3HostKit::ParseBoardText(lines);
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), board.size());
    for (std::size_t row = 0; row < board.size(); ++row) {
        ASSERT_EQ((*cells)[row].size(), board[row].size()) << row;
        for (std::size_t col = 0; col < board[row].size(); ++col) {
            SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(col));
            const M3HostKit::CellText& cell = (*cells)[row][col];
            const nlohmann::json& json = board[row][col];
            // A cell that is not enabled is null in the printed board and has nothing more to
            // compare.
            ASSERT_EQ(cell.enabled, !json.is_null());
            if (json.is_null())
                continue;
            const nlohmann::json& tile = json["tile"];
            // An enabled cell may stand empty: its tile is null in the JSON and an empty name in
            // the text.
            if (tile.is_null()) {
                EXPECT_EQ(cell.tile, "");
                continue;
            }
            const std::string name = tile["name"];
            const bool named = name == "simple-tile" || name == "line" || name == "bomb" || name == "jet"
                || name == "color-bomb";
            // The board text names just these five kinds and shows any other tile as "?", so for
            // those the comparison can tell only that some tile is there.
            EXPECT_EQ(cell.tile, named ? name : "?");
            // The color is compared for simple tiles alone, and the orientation below for lines
            // alone.
            if (name == "simple-tile") {
                EXPECT_EQ(cell.color, tile["color"].get<int>());
            }
            if (name == "line") {
                EXPECT_EQ(cell.orient, tile["orient"].get<std::string>());
            }
        }
    }
}

TEST_F(M3BotTest, EveryWrittenReplayPlaysBackToTheBotsOutcome)
{
    const auto dir = std::filesystem::temp_directory_path() / "m3-bot-replays";
    // Clears what an earlier run may have left: a failed ASSERT skips the removal at the end, and
    // an old replay file would satisfy the exists check below.
    std::filesystem::remove_all(dir);
    const std::string level = LevelPath("small-7x7.json");
    const Outcome bot = Host({"bot", level, "--seed", "3", "--rounds", "4", "--threads", "2", "--replays", dir.string()});
    ASSERT_EQ(bot.code, M3Host::EXIT_OK) << bot.err;

    std::istringstream lines(bot.out);
    std::string line;
    std::vector<nlohmann::json> rounds;
    while (std::getline(lines, line))
        rounds.push_back(nlohmann::json::parse(line));
    // Four rounds, one JSON line each, and the summary line after them.
    ASSERT_EQ(rounds.size(), 5u);
    const nlohmann::json& summary = rounds.back();
    EXPECT_EQ(summary["rounds"], 4);
    EXPECT_TRUE(summary.contains("wins") && summary.contains("winRate") && summary.contains("meanTurnsUsed")
                && summary.contains("roundsPerSecond"));

    const std::string levelText = ReadText(level);
    // Stops one short of the end, since the last entry is the summary and not a round.
    for (std::size_t i = 0; i + 1 < rounds.size(); ++i) {
        const nlohmann::json& round = rounds[i];
        const int seed = round["seed"];
        EXPECT_EQ(seed, 3 + static_cast<int>(i));
        const std::string replayFile = (dir / ("seed-" + std::to_string(seed) + ".txt")).string();
        ASSERT_TRUE(std::filesystem::exists(replayFile));
        // No seed is given here: the run has to take it, like the moves, from the replay file,
        // which the seed check below confirms.
        const Outcome run = Host({"run", level, "--replay-file", replayFile});
        ASSERT_EQ(run.code, M3Host::EXIT_OK) << run.err;
        const auto played = nlohmann::json::parse(run.out);
        EXPECT_EQ(played["seed"], seed);
        EXPECT_EQ(played["result"], round["result"]) << seed;
        // The run prints the total and what is left, the bot what was used, so the difference is
        // compared.
        EXPECT_EQ(played["turns"]["total"].get<int>() - played["turns"]["left"].get<int>(), round["turnsUsed"]) << seed;
        ASSERT_EQ(played["goals"].size(), round["goals"].size()) << seed;
        for (std::size_t g = 0; g < round["goals"].size(); ++g) {
            EXPECT_EQ(played["goals"][g]["left"], round["goals"][g]["left"]) << seed;
            EXPECT_EQ(played["goals"][g]["total"], round["goals"][g]["total"]) << seed;
        }
        // The bot was started without --board and so printed no board; the round is played once
        // more to get its text.
        const M3Bot::RoundOutcome again = M3Bot::PlayRound(levelText, level, seed);
        ExpectBoardTextMatchesRun(again.board, played["board"]);
        EXPECT_EQ(played["replay"], round["replay"]) << seed;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(M3BotTest, AReplayTheDiskCannotHoldFailsTheRun)
{
    const TestSupport::TempDir dir;
    // Writes to /dev/full fail for lack of space although opening it succeeds. The bot follows the
    // link when it writes the replay of seed 3, so the error appears only with the data.
    std::filesystem::create_symlink("/dev/full", dir / "seed-3.txt");
    const Outcome bot = Host({"bot", LevelPath("small-7x7.json"), "--seed", "3", "--replays", dir.Path().string()});
    EXPECT_EQ(bot.code, M3Host::EXIT_ENGINE_FAULT);
    // The message must name the file that could not be written.
    EXPECT_NE(bot.err.find("seed-3.txt"), std::string::npos) << bot.err;
}

// With --check every round is played back right after it; the rounds and
// what the bot prints of them stay as they are without it.
TEST_F(M3BotTest, TheCheckOptionChangesNoRound)
{
    const std::string level = LevelPath("mixed-9x9.json");
    const Outcome plain = Host({"bot", level, "--rounds", "3", "--threads", "2", "--board"});
    const Outcome checked = Host({"bot", level, "--rounds", "3", "--threads", "2", "--board", "--check"});
    ASSERT_EQ(plain.code, M3Host::EXIT_OK) << plain.err;
    ASSERT_EQ(checked.code, M3Host::EXIT_OK) << checked.err;
    // All but the summary line, whose speed differs.
    const auto rounds = [](const std::string& out) { return out.substr(0, out.rfind("{\"rounds\"")); };
    // Two empty outputs would compare equal, so there must be text ahead of the summary.
    EXPECT_FALSE(rounds(plain.out).empty());
    EXPECT_EQ(rounds(checked.out), rounds(plain.out));
}

TEST_F(M3BotTest, TheCommandLineIsChecked)
{
    const std::string level = LevelPath("small-7x7.json");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // Seed 2147483647 is the largest 32-bit int: one round could still use it, but the second
    // would need a seed one higher, so the command is refused as a usage error before any round is
    // printed.
    const Case cases[] = {
        {{"bot"}, M3Host::EXIT_USAGE},
        {{"bot", level, "--rounds", "0"}, M3Host::EXIT_USAGE},
        {{"bot", level, "--threads", "x"}, M3Host::EXIT_USAGE},
        {{"bot", level, "--seed", "-1"}, M3Host::EXIT_USAGE},
        {{"bot", level, "--seed", "2147483647", "--rounds", "2"}, M3Host::EXIT_USAGE},
        {{"bot", level, "--frobnicate"}, M3Host::EXIT_USAGE},
        {{"bot", (LEVELS_DIR / "no-such-level.json").string()}, M3Host::EXIT_LEVEL_NOT_LOADED},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Host(c.args);
        EXPECT_EQ(outcome.code, c.code) << c.args.back();
        // A refused command leaves standard output empty and gives its reason on the error stream,
        // so a reader of the JSON lines never meets an error text among them.
        EXPECT_TRUE(outcome.out.empty()) << c.args.back();
        EXPECT_FALSE(outcome.err.empty()) << c.args.back();
    }
}

TEST_F(M3BotTest, TheBoardOptionPrintsTheFinalBoardAfterEachRound)
{
    const Outcome bot = Host({"bot", LevelPath("holes-9x9.json"), "--board"});
    ASSERT_EQ(bot.code, M3Host::EXIT_OK) << bot.err;
    std::istringstream lines(bot.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // One round is the default: its JSON line, nine board rows and the summary make 11 lines.
    ASSERT_EQ(all.size(), 11u) << bot.out;
    // Nine one-character cells with eight separators between them make 17, so column c stands at
    // index 2c.
    EXPECT_EQ(all[1].size(), 17u);
    EXPECT_EQ(all[1][0], '#') << "the corner hole";
    EXPECT_EQ(all[5][8], '#') << "the hole in the middle";
}

// A thousand rounds take longer than a unit test should under the
// sanitizers: the test runs when QM_LONG_TESTS is set (the "long" label).
TEST_F(M3BotTest, AThousandReferenceRoundsFinishWithoutAnEngineFault)
{
    if (std::getenv("QM_LONG_TESTS") == nullptr)
        GTEST_SKIP() << "set QM_LONG_TESTS=1 to run the long bot test";
    SharedSettledBoardChecker checker;
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of one
    // thread.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<M3Bot::RoundOutcome> outcomes;
    // An engine fault in a round is expected to surface here as an exception, and the ASSERT then
    // stops the test before it looks at outcomes that were never filled.
    ASSERT_NO_THROW(outcomes = M3Bot::PlayRounds(ReadText(LevelPath("reference-9x9.json")), "reference-9x9.json", 1, 1000,
                                                 threads, std::ref(checker)));
    ASSERT_EQ(outcomes.size(), 1000u);
    EXPECT_EQ(checker.failures, std::vector<std::string>{});
    int ended = 0;
    // The condition groups as (lost or nothing left) ? 1 : 0. Looking at the first goal is enough
    // because this level has a single one, which the settled board test asserts.
    for (const M3Bot::RoundOutcome& outcome : outcomes)
        ended += outcome.result == "lost" || outcome.goals.at(0).left == 0 ? 1 : 0;
    EXPECT_EQ(ended, 1000) << "every round ends in a loss or with its goal done";
}

} // namespace

} // namespace M3BotTests
