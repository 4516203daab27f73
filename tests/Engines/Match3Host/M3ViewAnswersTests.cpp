/*
 * Checks that M3ViewAnswers gives a round its start boosts, start bonuses and first tutorial step
 * when the board first comes to rest. Some tests step a LevelRound directly and compare the timed
 * journal of a recorder; others pass a level file and a replay text to the host and compare the
 * JSON it prints. The expected times are measured on a separate round without answers, using the
 * same level and seed. The comparisons rest on determinism: equal level, seed, bonuses and moves
 * must give equal events and an equal replay, however the clock is stepped.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMechListener.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"

#include "Engines/Match3/Models/Mechs/BoostActions/BoardActionsKit.h"
#include "../Match3/Models/Mechs/Match/MatchRoundKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace M3ViewAnswersTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::MatchKit;
using Norvellan::Match3Core::GridCell;
using Json = nlohmann::ordered_json;

using Boosts = std::vector<StartAndFailBoostsInfo>;
using Bonuses = std::vector<std::shared_ptr<StartBonus>>;

// What the start boost and tutorial views hear, with the round time.
class StartRecorder final : public IStartBonusMechListener, public ITutorialMechListener {
public:
    explicit StartRecorder(const LevelRound& round) : _round(round) {}
    void OnStartBoostSpawn(BoardCell& cell, Tile& boostTile) override
    {
        Note("spawn " + std::string(boostTile.ParentMech()->Name()) + " " + cell.ToString());
    }
    void OnDoubleJetFlightActivate() override { Note("double jet"); }
    void OnBrushSpawn() override { Note("brush"); }
    void OnTutorialStarted() override { Note("tutorial started"); }
    void OnCurrentAllowedActionsSetChanged() override {}
    void OnAllForbidden() override {}

    std::vector<std::string> journal;

private:
    // An entry is the round time, a space and the event, so a brush at 900 ms reads "900 brush".
    // Two journals are equal only if the events also came at the same millisecond.
    void Note(const std::string& what) { journal.push_back(std::to_string(_round.PassedTime()) + " " + what); }
    // Borrowed, so the round must outlive the recorder.
    const LevelRound& _round;
};

// One round as the hosts play it: the bonuses the scene would bring, the
// views' answers made right after the load.
class StartRound {
public:
    // The level gets its data, seed, bonuses and replay mode first, because the round is loaded
    // from it afterwards. Failures throw, as GoogleTest's ASSERT macros cannot be used in a
    // constructor.
    StartRound(const std::string& levelText, int seed, const Boosts& boosts, const Bonuses& bonuses,
               const std::string& replayText = {})
    {
        const auto importer =
            Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, "start.json", 0);
        _level.Import(*importer);
        _level.LoadRandomSeed(seed);
        auto* startBonusLevel = _level.GetMech<StartBonusLevelMech>(false);
        startBonusLevel->startBoostsInfos = boosts;
        startBonusLevel->winStreakBonuses = bonuses;
        Norvellan::Match3Core::BaseReplayDecoder::DecodeErrorType error{};
        // Empty text starts a recording. With a replay text, seed and bonuses come from the
        // replay: the played round further down is built with seed 0 and no bonuses and must still
        // repeat the recorded journal.
        if (replayText.empty())
            _level.Replay().LoadForRecord();
        else if (!_level.Replay().TryLoadForPlayback(replayText, error))
            throw std::runtime_error("replay does not decode");
        round = std::make_unique<LevelRound>(Norvellan::Match3Core::BaseM3::Get().CreateMechApi());
        if (round->Load(_level) != 0)
            throw std::runtime_error("level does not load");
        recorder = std::make_unique<StartRecorder>(*round);
        startBonusMechListening = round->FindMech<StartBonusMech>()->listeners.Subscribe(*recorder);
        if (auto* tutorial = round->FindMech<TutorialMech>())
            tutorialListening = tutorial->listeners.Subscribe(*recorder);
        // Must come last. On a round already at rest the answers give the start while they are
        // being constructed, and a recorder subscribed after that would miss it.
        answers = std::make_unique<M3ViewAnswers>(*round);
    }

    // The clock in equal steps up to the time.
    void RunTo(int time, int step)
    {
        // The last step is cut to what remains: at 950 with a target of 1000 and a step of 100, it
        // is 50. The step must be above 0 or the clock would never move; a target already reached
        // does nothing.
        while (round->PassedTime() < time)
            round->Update(std::min(step, time - round->PassedTime()));
    }
    // Recorded actions as the round host plays them: straight to each stamp.
    void PlayBack(int until)
    {
        // At time 200 a stamp of 500 gives one step of 300. A stamp at or before the current time
        // would give zero or less, so the minimum of 1 keeps the clock moving until playback ends.
        while (round->IsReplayPlaybackMode())
            round->Update(std::max(1, round->GetNearestPlaybackActionTimeStamp() - round->PassedTime()));
        // With the step equal to the target, whatever time is left is covered by a single update.
        RunTo(until, until);
    }

    // Members are destroyed in reverse order of declaration: the subscriptions end while the
    // recorder and the round still exist, and the answers and the recorder go before the round
    // they refer to.
    std::unique_ptr<LevelRound> round;
    std::unique_ptr<StartRecorder> recorder;
    std::unique_ptr<M3ViewAnswers> answers;

private:
    Level _level;
    Engine::EventSubscription startBonusMechListening;
    Engine::EventSubscription tutorialListening;
};

// The first round time at which a round of the level is at rest, found by
// 1 ms steps on a round that is given no start.
int FirstRestTime(const std::string& levelText, int seed)
{
    const auto importer = Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, "rest.json", 0);
    Level level;
    level.Import(*importer);
    level.LoadRandomSeed(seed);
    level.Replay().LoadForRecord();
    LevelRound round(Norvellan::Match3Core::BaseM3::Get().CreateMechApi());
    if (round.Load(level) != 0)
        throw std::runtime_error("level does not load");
    // Steps of 1 ms make the result exact; a longer step would round it up. A round at rest from
    // its load returns 0, and a board that never settles stops at the 60000 limit.
    while (!round.AreAllMechIsStable() && round.PassedTime() < 60000)
        round.Update(1);
    return round.PassedTime();
}

// A 6 x 6 board that starts empty and is filled from the top.
std::string FillLevel(int turns = 20)
{
    PlainLevel plain;
    plain.board.assign(6, "......");
    plain.goalCount = 60;
    plain.turns = turns;
    return PlainLevelText(plain);
}

class M3ViewAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name in the path keeps tests that run at the same time from overwriting each
        // other's level.json.
        _dir = std::filesystem::temp_directory_path() / ("m3-view-answers-" + std::string(info->name()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Each call replaces the previous level of the test, since the file name is fixed.
    std::string WriteLevel(const std::string& text)
    {
        const auto path = _dir / "level.json";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The JSON line of a command that must succeed.
    Json Run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int code = M3Host::Run(args, out, err);
        EXPECT_EQ(code, M3Host::EXIT_OK) << err.str();
        // A function that returns a value cannot use ASSERT, so a failed command is reported above
        // and yields a null Json. Callers check is_null() before they read fields.
        return code == M3Host::EXIT_OK ? Json::parse(out.str()) : Json();
    }

    // The replay text with the bonuses a round in the game would have recorded.
    static std::string WithBonuses(const std::string& replayText, const Boosts& boosts, const Bonuses& bonuses)
    {
        // The bonuses reach the host inside the replay text, so the replay is decoded, given its
        // bonuses and encoded again. The recorded seed and moves stay as they were.
        std::unique_ptr<Norvellan::Match3Core::BaseReplay> decoded;
        Norvellan::Match3Core::BaseReplayDecoder::DecodeErrorType error{};
        const auto& engine = Norvellan::Match3Core::BaseM3::Get();
        if (!engine.ReplayDecoder().TryCreateReplayFromString(replayText, decoded, error))
            throw std::runtime_error("replay does not decode");
        // The decoder hands back the base type, while the bonus fields belong to Replay. A cast of
        // a reference throws if the object is of another type.
        auto& replay = dynamic_cast<Replay&>(*decoded);
        replay.startBoostsInfos = boosts;
        replay.winStreakStartBonuses = bonuses;
        return engine.ReplayEncoder().EncodeReplay(replay);
    }

    // Counts the tiles on the board by name, passing over missing cells and cells without a tile.
    // A name that does not occur has no entry, so a board of simple tiles alone becomes an empty
    // map once "simple-tile" is erased.
    static std::map<std::string, int> TileCounts(const Json& json)
    {
        std::map<std::string, int> counts;
        for (const auto& row : json["board"])
            for (const auto& cell : row)
                if (!cell.is_null() && !cell["tile"].is_null())
                    ++counts[cell["tile"]["name"].get<std::string>()];
        return counts;
    }

    M3 engine;

private:
    std::filesystem::path _dir;
};

TEST_F(M3ViewAnswersTest, TheReplaysStartBonusesArePlacedUnderRunAndPlayTheSameRoundAgain)
{
    struct Case {
        const char* name;
        Boosts boosts;
        Bonuses bonuses;
        std::map<std::string, int> boosters;
        int totalTurns;
    };
    // The expected turns start from the level's 20; only the extra turns bonus changes them, 20 +
    // 5 = 25, and it places no tile.
    const Case cases[] = {
        {"colour bomb", {{StartAndFailBoostsType::ColorBomb, false}}, {}, {{"color-bomb", 1}}, 20},
        {"bomb and rocket", {{StartAndFailBoostsType::BombAndRocket, true}}, {}, {{"line", 1}, {"bomb", 1}}, 20},
        {"extra turns", {}, {std::make_shared<ExtraTurnsBonus>(5, StartBonusEventType::Garden, true)}, {}, 25},
        {"none", {}, {}, {}, 20},
    };
    const std::string levelFile = WriteLevel(FillLevel(20));
    // Recorded without bonuses and without a move, it serves as the base for each case.
    const std::string plainReplay = Run({"run", levelFile, "--seed", "4"})["replay"];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string replay = WithBonuses(plainReplay, c.boosts, c.bonuses);
        const Json json = Run({"run", levelFile, "--replay", replay});
        ASSERT_FALSE(json.is_null());
        std::map<std::string, int> boosters = TileCounts(json);
        boosters.erase("simple-tile");
        EXPECT_EQ(boosters, c.boosters);
        EXPECT_EQ(json["turns"]["total"], c.totalTurns);
        // No move is played, so no turn is spent and left equals total.
        EXPECT_EQ(json["turns"]["left"], c.totalTurns);
        // The round's own replay keeps the bonuses and plays the same round.
        EXPECT_EQ(json["replay"], replay);
        // Compares the whole printed result, with the board and the passed time, not just the
        // fields checked above.
        EXPECT_EQ(Run({"run", levelFile, "--replay", replay}), json);
    }
}

// The start comes at the first rest after load, inside the round, so the
// host's steps of the clock and playback change nothing; a paints bonus
// pauses 700 ms before a line and then a bomb are placed.
TEST_F(M3ViewAnswersTest, TheStartComesAtTheFirstRestHoweverTheClockIsStepped)
{
    const std::string level = FillLevel();
    const int rest = FirstRestTime(level, 3);
    ASSERT_GT(rest, 0) << "the board fills first";
    const Boosts boosts{{StartAndFailBoostsType::BombAndRocket, false}};
    const Bonuses bonuses{std::make_shared<ExtraTurnsBonus>(5, StartBonusEventType::Paints, true)};

    StartRound fine(level, 3, boosts, bonuses);
    // One millisecond short of the rest, nothing may have been given yet.
    fine.RunTo(rest - 1, 1);
    EXPECT_TRUE(fine.recorder->journal.empty());
    EXPECT_FALSE(fine.answers->StartGiven());
    fine.RunTo(6000, 1);
    // An ASSERT, because the lines below index the three entries.
    ASSERT_EQ(fine.recorder->journal.size(), 3u);
    EXPECT_EQ(fine.recorder->journal[0], std::to_string(rest) + " brush");
    // Both tiles share one stamp. With a rest at 900 the brush is noted at 900 and both spawns at
    // 900 + 700 = 1600.
    const std::string placed = std::to_string(rest + StartBonusMech::BRUSH_PAUSE_DURATION) + " spawn ";
    // rfind from position 0 compared with 0 is a test for a prefix. The cell that follows the name
    // is left open here; the comparisons of whole journals below cover it.
    EXPECT_EQ(fine.recorder->journal[1].rfind(placed + "line ", 0), 0u) << fine.recorder->journal[1];
    EXPECT_EQ(fine.recorder->journal[2].rfind(placed + "bomb ", 0), 0u) << fine.recorder->journal[2];

    StartRound coarse(level, 3, boosts, bonuses);
    // Six updates instead of 6000. They step across both the rest and the pause, yet the journal
    // must carry the exact times of the 1 ms run.
    coarse.RunTo(6000, 1000);
    EXPECT_EQ(coarse.recorder->journal, fine.recorder->journal);

    // A move after the start, then the replay played back as the host plays it.
    const auto swap = std::make_shared<NearbyPosAction>(GridCell{5, 0}, GridCell{5, 1});
    ASSERT_TRUE(fine.round->TryTriggerInputAction(swap));
    fine.RunTo(12000, 10);
    StartRound played(level, 0, {}, {}, fine.round->GetEncodedReplay());
    // Ends at the same 12000 as the recorded round, so both journals and both replays cover the
    // same span.
    played.PlayBack(12000);
    EXPECT_EQ(played.recorder->journal, fine.recorder->journal);
    EXPECT_EQ(played.round->GetEncodedReplay(), fine.round->GetEncodedReplay());
}

// A round at rest right after its load (here on a test engine with no
// generator or gravity) runs no stabilisation until it moves: the start
// comes at once.
TEST(M3ViewAnswersTestEngineTest, ARoundAtRestFromItsLoadGetsTheStartAtOnce)
{
    // The 1s and 2s alternate in rows and columns, so no line of equal tiles exists and nothing
    // has to move after the load.
    MatchRound match({"121", "212", "121"}, [](RulesTestEngine::DescriptorList& list, Journal&) {
        list.push_back(std::make_unique<JetMechDescriptor>());
        list.push_back(std::make_unique<StartBonusMechDescriptor>());
    });
    ASSERT_EQ(match.Load(), 0);
    match.level.GetMech<StartBonusLevelMech>(false)->startBoostsInfos = {{StartAndFailBoostsType::DoubleJet, true}};
    // The boost was written to the level after match.Load(), so a fresh round has to be loaded to
    // pick it up.
    match.round = std::make_unique<LevelRound>(match.engine->CreateMechApi());
    ASSERT_EQ(match.round->Load(match.level), 0);
    ASSERT_TRUE(match.round->AreAllMechIsStable());
    EXPECT_FALSE(match.Mech<JetMech>().IsDoubleSpawn());
    // No update runs between the two checks of IsDoubleSpawn, so constructing the answers must be
    // enough to give the start.
    const M3ViewAnswers answers(*match.round);
    EXPECT_TRUE(answers.StartGiven());
    EXPECT_TRUE(match.Mech<JetMech>().IsDoubleSpawn());
}

// The tutorial is allowed and not aborted: its first step begins at the
// first rest and holds the player to its cells under "m3 run".
TEST_F(M3ViewAnswersTest, ATutorialStartsItsFirstStepAtTheFirstRest)
{
    // Step 0 allows swaps among (5,0), (5,1) and (4,0) alone.
    const std::string level = WithBlock(FillLevel(), "tutorial", 33, R"({"tutorialSets":[{"swapCells":[30,31,24]}]})");
    // Measured on the tutorial level itself with seed 2, the seed of both the round and the replay
    // below.
    const int rest = FirstRestTime(level, 2);
    StartRound round(level, 2, {}, {});
    round.RunTo(rest - 1, 1);
    EXPECT_FALSE(round.round->FindMech<TutorialMech>()->IsStarted());
    round.RunTo(rest + 100, 1);
    EXPECT_EQ(round.recorder->journal, std::vector<std::string>{std::to_string(rest) + " tutorial started"});
    EXPECT_TRUE(round.round->FindMech<TutorialMech>()->IsActive());

    const std::string levelFile = WriteLevel(level);
    // Built by hand, because a recorded round would leave out the refused swap that this test has
    // to send.
    Replay replay;
    replay.version = 84;
    replay.minorVersion = 7;
    replay.randomSeed = 2;
    // 100 ms past the rest the tutorial step is already active when the first swap arrives.
    const int after = rest + 100;
    // Cells are numbered row * 6 + column. The second swap uses 5 * 6 + 0 = 30 and 5 * 6 + 1 = 31,
    // both in swapCells; the first uses 0 and 1, which are not. They are 1 ms apart, so the
    // refusal must leave the round free to accept the next swap.
    replay.inputActionLogItems = {
        {after, std::make_shared<NearbyPosAction>(GridCell{0, 0}, GridCell{0, 1})},
        {after + 1, std::make_shared<NearbyPosAction>(GridCell{5, 0}, GridCell{5, 1})},
    };
    const Json json = Run({"run", levelFile, "--replay", engine.ReplayEncoder().EncodeReplay(replay)});
    ASSERT_FALSE(json.is_null());
    std::unique_ptr<Norvellan::Match3Core::BaseReplay> played;
    Norvellan::Match3Core::BaseReplayDecoder::DecodeErrorType error{};
    // The replay in the output is the host's own new recording, so it holds the swaps the round
    // accepted, not those it was sent.
    ASSERT_TRUE(engine.ReplayDecoder().TryCreateReplayFromString(json["replay"].get<std::string>(), played, error));
    ASSERT_EQ(played->inputActionLogItems.size(), 1u) << "the swap outside the step is refused";
    // The stamp shows that the one swap kept is the second.
    EXPECT_EQ(played->inputActionLogItems[0].time, after + 1);
}

// The bot gives the same start: a round it plays with a start boost plays
// back under "m3 run" to the same end.
TEST_F(M3ViewAnswersTest, ABotRoundWithAStartBoostReplaysToTheSameEnd)
{
    const std::string levelText = FillLevel(12);
    const std::unique_ptr<Level> level = M3Bot::ImportLevel(levelText, "level.json");
    level->GetMech<StartBonusLevelMech>(false)->startBoostsInfos = {{StartAndFailBoostsType::ColorBomb, false}};
    std::vector<std::string> firstBoard;
    // The callback keeps the first board it is given and ignores later ones, which play may have
    // changed.
    const M3Bot::RoundOutcome outcome = M3Bot::PlayRound(*level, 6, [&firstBoard](const LevelRound& round) {
        if (firstBoard.empty())
            firstBoard = M3HostKit::BoardText(round);
    });
    const auto colourBombs = std::count_if(firstBoard.begin(), firstBoard.end(), [](const std::string& row) {
        return row.find('@') != std::string::npos;
    });
    EXPECT_EQ(colourBombs, 1) << "the bot's first move sees the colour bomb";
    ASSERT_TRUE(outcome.result == "won" || outcome.result == "lost") << outcome.result;

    // The level text written here does not contain the boost, which was set only on the bot's
    // imported level. The host can learn of it from the replay alone.
    const Json json = Run({"run", WriteLevel(levelText), "--replay", outcome.replay});
    ASSERT_FALSE(json.is_null());
    EXPECT_EQ(json["result"], outcome.result);
    EXPECT_EQ(json["passedTime"], outcome.passedTime);
    EXPECT_EQ(json["replay"], outcome.replay);
    // The host prints total and left, the bot the turns used: a total of 12 with 3 left must match
    // 9.
    EXPECT_EQ(json["turns"]["total"].get<int>() - json["turns"]["left"].get<int>(), outcome.turnsUsed);
}

} // namespace

// A host's own view of the round: whether the start was given when it
// heard each rest.
class RestProbe final : public ILevelRoundListener {
public:
    explicit RestProbe(const std::unique_ptr<M3ViewAnswers>& answers) : _answers(answers) {}
    // A rest heard while there are no answers is noted as false, and the empty pointer is not
    // followed.
    void OnAllMechStabilized() override { rests.push_back(_answers && _answers->StartGiven()); }
    void OnMechDestabilised() override {}
    void OnLevelRoundExit() override {}
    void OnForcedWinForDebug() override {}

    std::vector<bool> rests;

private:
    // Refers to the pointer itself, not to the object behind it, so the probe can subscribe before
    // the answers exist and still see them once they are assigned.
    const std::unique_ptr<M3ViewAnswers>& _answers;
};

// The answers come first whenever the view subscribed: at the first rest the
// view already finds the start given.
TEST(M3ViewAnswersOrderTest, AViewSubscribedBeforeTheAnswersHearsTheRestAfterThem)
{
    M3 engine;
    const std::string level = FillLevel();
    const int rest = FirstRestTime(level, 3);
    ASSERT_GT(rest, 0);
    StartRound round(level, 3, {}, {});
    // StartRound has already made its answers. They are dropped and made again below, so that the
    // view is the earlier subscriber.
    round.answers.reset();
    RestProbe view(round.answers);
    const Engine::EventSubscription viewListening = round.round->listeners.Subscribe(view);
    round.answers = std::make_unique<M3ViewAnswers>(*round.round);
    round.RunTo(rest, 1);
    ASSERT_FALSE(view.rests.empty());
    // The view subscribed first, so plain subscription order would let it hear the rest before the
    // start was given and note false.
    EXPECT_TRUE(view.rests.front());
    // The view and the answers. Destroying the answers must end their subscription and leave the
    // view's in place, hence 1 below.
    EXPECT_EQ(round.round->listeners.Count(), 2u);
    round.answers.reset();
    EXPECT_EQ(round.round->listeners.Count(), 1u);
}

} // namespace M3ViewAnswersTests
