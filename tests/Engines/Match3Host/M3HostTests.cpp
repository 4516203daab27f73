/*
 * Drives the host's command line in process and checks its exit codes, its standard output and its
 * error text. The fixture gives each test its own temporary folder holding a small level, a helper
 * that runs a command and captures both streams, and a live engine that the host works with.
 * Replays are built with that engine's encoder, run through the host, and compared with the replay
 * text the host prints back. Exact output matters throughout, because the JSON is meant to be
 * identical from run to run.
 */
#include "Engines/Match3/Models/Replays/ReplayTestKit.h"

#include "Engines/Match3Host/M3Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace M3HostTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;
using ::testing::Not;

// A 3 x 3 board whose bottom right cell is disabled.
const std::string BOARD_LEVEL =
    R"({"project":"quillmere","buildVer":84,"buildMinorVer":7,"buildCoreVer":3,"blocks":[)"
    R"({"id":"board","reqVer":3,"data":"{\"rowCount\":3,\"colCount\":3,\"cells\":[0,1,2,3,4,5,6,7]}"}]})";

// code starts at -1 so that an outcome not yet filled in cannot pass for the success code 0.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class M3HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder carries the test's name, so tests of this fixture running side by side do not
        // overwrite or delete each other's files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = std::filesystem::temp_directory_path() / ("m3-host-" + std::string(info->name()));
        std::filesystem::create_directories(_dir);
        levelFile = WriteFile("level.json", BOARD_LEVEL);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Returns the full path, ready to use as a command argument. An existing file of the same name
    // is replaced.
    std::string WriteFile(const std::string& name, const std::string& text)
    {
        const auto path = _dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a command reads it. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    Outcome Run(std::vector<std::string> args)
    {
        std::ostringstream out;
        std::ostringstream err;
        Outcome outcome;
        outcome.code = M3Host::Run(args, out, err);
        outcome.out = out.str();
        outcome.err = err.str();
        return outcome;
    }

    // The replay text of the given actions on seed 5.
    std::string ReplayText(std::vector<Norvellan::Match3Core::BaseInputActionLogItem> items)
    {
        Replay replay;
        // Both version numbers repeat those in BOARD_LEVEL, so that text built here can equal the
        // replay the host prints for that level.
        replay.version = 84;
        replay.minorVersion = 7;
        replay.randomSeed = 5;
        replay.inputActionLogItems = std::move(items);
        return engine->ReplayEncoder().EncodeReplay(replay);
    }

    // Held by pointer so that a test can swap in an engine with other options. It is built before
    // SetUp runs.
    std::unique_ptr<ReplayTestEngine> engine = std::make_unique<ReplayTestEngine>();
    std::string levelFile;

private:
    std::filesystem::path _dir;
};

TEST_F(M3HostTest, RunPrintsTheSameStableJsonEveryTime)
{
    const Outcome first = Run({"run", levelFile});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(Run({"run", levelFile}).out, first.out);
    // Naming seed 1 gives the same text as naming none, which ties the default seed to 1, since
    // the seed is part of the output.
    EXPECT_EQ(Run({"run", levelFile, "--seed", "1"}).out, first.out);
    // Standard output carries the JSON line alone, no log lines.
    ASSERT_EQ(first.out.find('\n'), first.out.size() - 1);

    // ordered_json keeps the keys in the order they were printed, which the key check below relies
    // on; plain json would sort them.
    const auto json = nlohmann::ordered_json::parse(first.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"load", "seed", "passedTime", "result", "turns", "goals", "board",
                                              "replay"}));
    EXPECT_EQ(json["load"], 0);
    EXPECT_EQ(json["seed"], M3Host::DEFAULT_SEED);
    // With no replay there are no moves to play and this board is at rest from the start, so no
    // time passes.
    EXPECT_EQ(json["passedTime"], 0);
    EXPECT_EQ(json["result"], "playing");
    ASSERT_EQ(json["board"].size(), 3u);
    // Cells are numbered row by row, so row 2, column 2 is 2 * 3 + 2 = 8. The level lists only 0
    // to 7, and the missing cell prints as null.
    EXPECT_TRUE(json["board"][2][2].is_null());
    const auto& cell = json["board"][0][0];
    EXPECT_EQ(cell["tile"]["name"], "simple-tile");
    EXPECT_GE(cell["tile"]["color"].get<int>(), 1);
    EXPECT_LE(cell["tile"]["color"].get<int>(), 6);
    EXPECT_EQ(cell["layers"], nlohmann::ordered_json::array());
    EXPECT_EQ(json["replay"].get<std::string>().substr(0, 4), "RQLM");

    // The seed decides the board.
    const auto other = nlohmann::ordered_json::parse(Run({"run", levelFile, "--seed", "7"}).out);
    EXPECT_EQ(other["seed"], 7);
    EXPECT_NE(other["board"], json["board"]);
}

TEST_F(M3HostTest, ReplayPlaysAtItsStampsAndItsOutputReplaysToTheSameJson)
{
    const std::string text = ReplayText({
        {200, std::make_shared<SwapTestAction>(GridCell{0, 0}, GridCell{0, 1})},
        // The disabled cell refuses the tap; it does not reach the output replay.
        {300, std::make_shared<TapTestAction>(GridCell{2, 2})},
        {300, std::make_shared<TapTestAction>(GridCell{1, 1})},
    });
    // The replay holds seed 5 and the command line says 9; the replay's seed wins, as the check
    // below shows.
    const Outcome played = Run({"run", levelFile, "--replay", text, "--seed", "9"});
    ASSERT_EQ(played.code, 0) << played.err;
    const auto json = nlohmann::ordered_json::parse(played.out);
    EXPECT_EQ(json["seed"], 5);
    // Play stops at the stamp of the last action, 300, with nothing left to settle after it.
    EXPECT_EQ(json["passedTime"], 300);

    // The same seed without the replay gives the starting board. Against it, the swap shows as the
    // first two cells trading places, while row 1 shows that the tap changed nothing.
    const auto plain = nlohmann::ordered_json::parse(Run({"run", levelFile, "--seed", "5"}).out);
    EXPECT_EQ(json["board"][0][0], plain["board"][0][1]);
    EXPECT_EQ(json["board"][0][1], plain["board"][0][0]);
    EXPECT_EQ(json["board"][1], plain["board"][1]);

    const std::string replay = json["replay"];
    EXPECT_EQ(replay, ReplayText({
                          {200, std::make_shared<SwapTestAction>(GridCell{0, 0}, GridCell{0, 1})},
                          {300, std::make_shared<TapTestAction>(GridCell{1, 1})},
                      }));
    // The printed replay carries its own seed and leads to the same full text, replay field
    // included, so replaying it again changes nothing.
    EXPECT_EQ(Run({"run", levelFile, "--replay", replay}).out, played.out);
    // The file form has to accept the line end that a saved replay usually carries.
    EXPECT_EQ(Run({"run", levelFile, "--replay-file", WriteFile("replay.txt", replay + "\n")}).out, played.out);
}

TEST_F(M3HostTest, BadInputEndsInItsExitCodeAndMessage)
{
    // Half of the text breaks off inside the JSON, so parsing fails before any block is looked at.
    const std::string corrupted = WriteFile("corrupted.json", BOARD_LEVEL.substr(0, BOARD_LEVEL.size() / 2));
    // Both names have nine letters, so only the project differs. The copy is needed because
    // replace changes the string it is called on.
    const std::string otherProject =
        WriteFile("other.json", std::string(BOARD_LEVEL).replace(BOARD_LEVEL.find("quillmere"), 9, "elsewhere"));
    // Swaps the first cell number for a boolean. The data stays valid JSON, so the fault is
    // reported by the board block and not by the parser.
    const std::string badCells = WriteFile(
        "cells.json", std::string(BOARD_LEVEL).replace(BOARD_LEVEL.find("[0,1"), 4, "[true,1"));
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Messages are fragments, which keeps the temporary folder's path out of the table. The row
    // giving both replay options expects the usage code although "R" does not decode, so the
    // command line is judged before the replay.
    const Case cases[] = {
        {{"run", corrupted}, M3Host::EXIT_LEVEL_NOT_LOADED, "corrupted.json: JSON syntax error at line 1, column "},
        {{"run", otherProject},
         M3Host::EXIT_LEVEL_NOT_LOADED,
         "other.json: wrong project (got:elsewhere, need:quillmere) (import code 7)"},
        {{"run", badCells},
         M3Host::EXIT_LEVEL_NOT_LOADED,
         "cells.json: board: key \"cells\" is not a 32-bit integer (import code 2)"},
        {{"run", levelFile + ".missing"}, M3Host::EXIT_LEVEL_NOT_LOADED, ".missing: no such file"},
        {{"run", levelFile, "--replay", "R"},
         M3Host::EXIT_REPLAY_NOT_DECODED,
         "replay does not decode: ReadError (Ошибка чтения данных)"},
        {{"run", levelFile, "--replay", " "}, M3Host::EXIT_REPLAY_NOT_DECODED, "NotReplay (Реплей не обнаружен)"},
        {{"run", levelFile, "--replay-file", levelFile + ".missing"},
         M3Host::EXIT_REPLAY_NOT_DECODED,
         "replay file cannot be read"},
        {{"run", levelFile, "--replay-file", std::filesystem::path(levelFile).parent_path().string()},
         M3Host::EXIT_REPLAY_NOT_DECODED,
         "replay file cannot be read"},
        {{"decode", "RQLM02FFFF"}, M3Host::EXIT_REPLAY_NOT_DECODED, "ReadError"},
        {{"run", levelFile, "--seed", "-3"}, M3Host::EXIT_USAGE, "--seed takes a whole number"},
        {{"run", levelFile, "--seed", "12x"}, M3Host::EXIT_USAGE, "--seed takes a whole number"},
        {{"run", levelFile, "--seed"}, M3Host::EXIT_USAGE, "--seed needs a value"},
        {{"run", levelFile, "--replay", "R", "--replay-file", "f"}, M3Host::EXIT_USAGE, "not both"},
        {{"run"}, M3Host::EXIT_USAGE, "run needs a level file"},
        {{"play", levelFile}, M3Host::EXIT_USAGE, "unknown command"},
        {{}, M3Host::EXIT_USAGE, "no command given"},
    };
    // Expectations do not stop the loop, so one wrong case does not hide the others.
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.code, c.code) << outcome.err;
        EXPECT_THAT(outcome.err, HasSubstr(c.message));
        // Failures leave standard output empty, so a caller reading JSON from it does not get a
        // partial result.
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
}

TEST_F(M3HostTest, EngineFaultIsExitOneWithItsMessage)
{
    // Assigning alone would build the new engine while the old one still lived. Resetting first
    // means that only one exists at a time.
    engine.reset();
    ReplayTestEngine::Options options;
    // Leaves out the input mech that a round requires, so the fault arises in the engine while the
    // level file itself is good.
    options.withInput = false;
    engine = std::make_unique<ReplayTestEngine>(options);
    const Outcome outcome = Run({"run", levelFile});
    EXPECT_EQ(outcome.code, M3Host::EXIT_ENGINE_FAULT);
    EXPECT_THAT(outcome.err, HasSubstr("engine fault: M3 Error! [LevelRound] mech of IBaseInputMech type required!"));
    EXPECT_TRUE(outcome.out.empty());
}

// The engine's information lines (a load step by step) show only when asked
// for, on standard error, wherever --verbose stands; the JSON is the same.
TEST_F(M3HostTest, VerboseAddsTheInformationLinesAndChangesNoOutput)
{
    const Outcome quiet = Run({"run", levelFile});
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    // An empty error stream here proves that the lines found below come from the flag alone.
    EXPECT_EQ(quiet.err, "");
    // The flag is tried after the command's arguments and before the command, since it has to be
    // recognised in either place.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"run", levelFile, "--verbose"}, {"--verbose", "run", levelFile}}) {
        const Outcome verbose = Run(args);
        ASSERT_EQ(verbose.code, 0) << verbose.err;
        EXPECT_THAT(verbose.err, HasSubstr("Log: Post Load Loop start...\n"));
        EXPECT_EQ(verbose.out, quiet.out);
    }
}

TEST_F(M3HostTest, DecodePrintsTheReplayFieldsAndHelpNamesEveryCommand)
{
    // decode needs only the text, with no level file, and prints the fields without playing the
    // replay.
    const Outcome decoded =
        Run({"decode", "RQLM020054000700003039000105DC123R0300000012C00002EE000000064000000000000000000071"});
    ASSERT_EQ(decoded.code, 0) << decoded.err;
    // The J delimiter is needed because the swap text contains a parenthesis followed by a quote,
    // which would end a plain raw string early.
    const std::string expected =
        R"J({"version":84,"minorVersion":7,"randomSeed":12345,)J"
        R"J("actions":[{"time":1500,"id":1,"text":"swap (2,3)->(2,4)"}],"levelId":7,"levelLib":1,)J"
        R"J("startBoosts":[],"winStreakStartBonuses":[],"genColorWeightOverrides":[],"turnCountOverride":0,)J"
        R"J("swapDuration":300,"gravityMaxVel":0.012,"gravityAcc":0.0001,"jetFlightDurationCoef1":0,)J"
        R"J("jetFlightDurationCoef2":0,"jetFlightMaxTotalDuration1":0,"jetFlightMaxTotalDuration2":0})J"
        "\n";
    // Compared as text and not as parsed JSON, so field order, number format and the closing line
    // end are all fixed.
    EXPECT_EQ(decoded.out, expected);

    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    // Only fragments are checked, so the wording around them can change while the commands,
    // options and exit code listed here must stay.
    for (const char* part : {"m3 run LEVEL.json", "--replay-file", "--debug", "m3 decode TEXT", "m3 bot LEVEL.json",
                             "m3 shot LEVEL.json", "--verbose", "passedTime", "layers", "64  the command line is wrong"})
        EXPECT_THAT(help.out, HasSubstr(part));
    // Asked after a command, or with -h, the usage is the same.
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"run", levelFile, "--help"}, {"bot", "-h"}, {"-h"}}) {
        // Help wins over the rest of the command line: bot with -h succeeds although no level is
        // named.
        const Outcome again = Run(asked);
        EXPECT_EQ(again.code, 0);
        EXPECT_EQ(again.out, help.out);
    }
    // An empty command line is an error, but its message points the user to the help.
    EXPECT_THAT(Run({}).err, HasSubstr("m3 --help"));
}

} // namespace

} // namespace M3HostTests
