/*
 * Checks how M3EngineUpdater turns frame times in seconds into whole-millisecond steps of a
 * LevelRound. Step adds the frame to passedTime, a running total in milliseconds, brings the round
 * to the truncated total, then runs the M3TimeLineScheduler and last the M3Juggler's views. Update
 * does the same with the engine's own frame time, which is how the frame driver moves the round.
 * An engine fault raised during a step is passed to the fault reporter and then on to the caller.
 */
#include "Game/Scenes/Match3/M3EngineUpdater.h"

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3FaultReporter.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Support/LogCapture.h"
#include "Support/JugglerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace M3EngineUpdaterTests {

namespace {

using namespace Norvellan;

class M3EngineUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromFile(
            std::string(QM_SOURCE_DIR) + "/content/levels/small-7x7.json");
        level.Import(*importer);
        // The fixed seed makes runs repeatable; seed and recording are both set before the round
        // loads the level.
        level.LoadRandomSeed(3);
        level.Replay().LoadForRecord();
        ASSERT_EQ(round.Load(level), 0);
        // Adding an action or a view throws while its receiver is inactive, so both are activated
        // before any test adds one.
        scheduler.Activate();
        juggler.Activate();
    }

    // The order of these members matters: round is built from engine, and updater takes round,
    // scheduler and juggler, so each must come after what it uses.
    Match3::M3 engine;
    Match3::Level level;
    Match3::LevelRound round{engine.CreateMechApi()};
    Game::M3TimeLineScheduler scheduler;
    Game::M3Juggler juggler;
    Game::M3EngineUpdater updater{round, scheduler, juggler};
};

TEST_F(M3EngineUpdaterTest, FramesOfFractionalMillisecondsStepTheRoundToTheTruncatedTotal)
{
    std::vector<int> steps;
    int before = round.PassedTime();
    for (int frame = 0; frame < 5; ++frame) {
        updater.Step(0.0167f);
        steps.push_back(round.PassedTime() - before);
        before = round.PassedTime();
        EXPECT_EQ(round.PassedTime(), static_cast<int>(updater.passedTime));
    }
    // The totals are 16.7, 33.4, 50.1, 66.8 and 83.5 ms, cut to 16, 33, 50, 66 and 83. Truncating
    // each frame by itself would give 16 every time and lose 3 ms over the five frames.
    EXPECT_EQ(steps, (std::vector<int>{16, 17, 17, 16, 17}));
}

TEST_F(M3EngineUpdaterTest, EachFrameStepsTheRoundThenTheTimelineThenTheViews)
{
    struct View : Game::IM3Updatable {
        void UpdateM3() override { seen.push_back(round->PassedTime()); }
        const Match3::LevelRound* round = nullptr;
        std::vector<int> seen;
    } view;
    view.round = &round;
    juggler.Add(&view);
    // No round time is negative, so -1 means that the action has not run yet.
    int timelineSaw = -1;
    // Due at 30 ms: the first frame ends at 20 and is too early, the second ends at 40.
    scheduler.AddAction(0.03, [&] { timelineSaw = round.PassedTime(); });

    updater.Step(0.02);
    EXPECT_EQ(timelineSaw, -1);
    updater.Step(0.02);
    EXPECT_EQ(timelineSaw, 40) << "the timeline runs after the round reached the frame's time";
    EXPECT_EQ(view.seen, (std::vector<int>{20, 40}));
}

TEST_F(M3EngineUpdaterTest, ClearRestartsTheCountAndTheEngineFrameTimeDrivesUpdate)
{
    EXPECT_EQ(Game::M3EngineUpdater::Instance(), &updater);
    updater.Step(0.5);
    // Resets the updater's own total only; the round keeps the 500 ms it has already played, as
    // the last check shows.
    updater.Clear();
    EXPECT_EQ(updater.passedTime, 0.0);
    // Without a live App the frame time is 0: nothing moves.
    updater.Update();
    EXPECT_EQ(round.PassedTime(), 500);
}

TEST_F(M3EngineUpdaterTest, AnEngineFaultOfAStepIsReportedWithTheLevelAndReplayThenGoesOn)
{
    TestSupport::LogCapture log;
    Match3Core::M3FaultReporter reporter;
    reporter.SetCurrentLevelInfo("id7");
    reporter.SetCurrentLevelRound([this] { return round.GetEncodedReplay(); });
    updater.faultReporter = &reporter;

    updater.Step(0.02);
    EXPECT_FALSE(reporter.FirstErrorOccured());
    // Due 10 ms from now, so it throws in the middle of the next 20 ms step. The step before it
    // shows that the reporter stays silent without a fault.
    round.GetBaseMechApi().ScheduleAction(10, [this] { throw Match3Core::M3Exception(round, "broken rule"); });
    EXPECT_THROW(updater.Step(0.02), Match3Core::M3Exception);
    EXPECT_TRUE(reporter.FirstErrorOccured());
    EXPECT_TRUE(log.Mentions("!LEVEL: id7"));
    EXPECT_TRUE(log.Mentions("!REPLAY: "));
}

TEST(M3EngineUpdaterLongRunTest, WholeMillisecondStepsStayExactAfterHoursOfPlay)
{
    Match3::M3 engine;
    // A round with no level: its clock runs, nothing else does.
    Match3::LevelRound round(engine.CreateMechApi());
    Game::M3TimeLineScheduler scheduler;
    Game::M3Juggler juggler;
    Game::M3EngineUpdater updater(round, scheduler, juggler);
    // 2^24 ms, about 4.7 hours: from here a float total cannot hold a single millisecond.
    updater.passedTime = 16777216.0;
    // A step of no length brings the round up to the preset total, so each later step can be
    // checked as exactly 1 ms.
    updater.Step(0.0);
    ASSERT_EQ(round.PassedTime(), 16777216);
    for (int frame = 1; frame <= 5; ++frame) {
        updater.Step(0.001);
        EXPECT_EQ(round.PassedTime(), 16777216 + frame);
    }
}

// Takes the app from JugglerFixture, whose frames call the handlers registered with Core::Juggler.
class M3EngineUpdaterOnTheFrameDriverTest : public TestSupport::JugglerFixture {};

TEST_F(M3EngineUpdaterOnTheFrameDriverTest, RegisteredItTakesTheAppsScaledFrameTime)
{
    Match3::M3 engine;
    Match3::Level level;
    const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromFile(
        std::string(QM_SOURCE_DIR) + "/content/levels/small-7x7.json");
    level.Import(*importer);
    level.LoadRandomSeed(3);
    level.Replay().LoadForRecord();
    Match3::LevelRound round(engine.CreateMechApi());
    ASSERT_EQ(round.Load(level), 0);
    Game::M3TimeLineScheduler scheduler;
    Game::M3Juggler juggler;
    Game::M3EngineUpdater updater(round, scheduler, juggler);

    Core::Juggler::AddUpdateHandler(&updater);
    // Three frames of 16.7 ms make 50.1, which is cut to 50.
    app->StepFrames(3, 0.0167f);
    EXPECT_EQ(round.PassedTime(), 50);
    app->SetTimeScale(2.0f);
    // At scale 2 the 10 ms frame counts as 20, and the fraction is carried along: 50.1 + 20 =
    // 70.1, cut to 70.
    app->StepFrame(0.01f);
    EXPECT_EQ(round.PassedTime(), 70);
    // The updater is a local, so it has to leave the driver before the test ends. The full second
    // that follows must not reach the round.
    Core::Juggler::RemoveUpdateHandler(&updater);
    app->StepFrame(1.0f);
    EXPECT_EQ(round.PassedTime(), 70);
    round.Clear();
}

} // namespace

} // namespace M3EngineUpdaterTests
