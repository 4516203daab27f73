/*
 * Drives a level round through loading, updating, input and clearing, and checks what its mechs
 * and api did from the lines they write to a shared journal. The fixture describes scripted mechs
 * as entries, builds an engine object that makes mechs from them, and loads a 3 by 3 level into a
 * round. Order matters: entries are added before Build, and Build comes before Load. A round must
 * be cleared before it is loaded again. Later tests compare the round's remembered type lookups
 * with plain dynamic_cast, over several loads of the same round.
 */
#include "RoundTestKit.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Models/BaseLevelLoadingResultCode.h"
#include "Engines/Match3Core/Models/BaseLevelRoundStamps.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <list>
#include <set>
#include <utility>

namespace BaseLevelRoundTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;
using ::testing::ElementsAre;

// Id of the input mech in the engines built here. The scripted mechs take ids from 20 up.
constexpr int INPUT_ID = 10;

// Lets a test put the regular update stamp where a snapshot restore would.
class ClockTestRound final : public TestRound {
public:
    using TestRound::TestRound;
    using TestRound::SetNextRegularUpdatesTimeStamp;
};

// Holds all that a round under test needs, together with the log lines and journal it produces. A
// test adds mechs, calls Build, then loads with LoadOk or directly.
class LevelRoundTest : public ::testing::Test {
protected:
    // Recipe for one scripted mech. Its script is read through a pointer whenever a mech is made,
    // so a test may change it between two loads.
    struct Entry {
        int id;
        std::string name;
        MechScript script;
        // Made as the other scripted class.
        bool other = false;
    };

    // A second class of scripted mech, for lists of mixed classes.
    class OtherScriptedMech final : public ScriptedMech {
    public:
        using ScriptedMech::ScriptedMech;
    };

    void SetUp() override
    {
        // Echo is global to the log, so it is switched off here and on again in TearDown.
        Engine::Log::SetEcho(false);
        _logHandle = Engine::Log::MessageReceived().Add(
            [this](const std::string& message, const std::string&, Engine::LogType) { logLines.push_back(message); });
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        Engine::Log::MessageReceived().Remove(_logHandle);
        Engine::Log::SetEcho(true);
    }

    // Returns the script inside the stored entry, for the test to fill in. The reference stays
    // valid when more mechs are added, because a list does not move its elements.
    MechScript& AddMech(int id, std::string name)
    {
        entries.push_back({id, std::move(name), {}});
        return entries.back().script;
    }

    // Makes a new engine object, round and level. The mechs themselves appear only when the round
    // is loaded.
    void Build(bool withInput = true, bool withBoard = true)
    {
        MakeEngine(withInput, withBoard);
        round = std::make_unique<ClockTestRound>(std::make_unique<TestApi>(&journal));
        ImportBoardLevel(level, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    }

    // The engine object of the present entries; the round stays.
    void MakeEngine(bool withInput = true, bool withBoard = true)
    {
        // The old engine object goes before the new one is made, so the two never exist together.
        engine.reset();
        engine = std::make_unique<RoundTestEngine>(
            [this, withInput] {
                std::vector<std::unique_ptr<BaseMechDescriptor>> descriptors;
                if (withInput)
                    descriptors.push_back(std::make_unique<TestMechDescriptor>(
                        INPUT_ID, "input", [this] { return std::make_unique<TestInputMech>(journal); }));
                for (const Entry& entry : entries) {
                    // The mech factory keeps a pointer to the list element, which outlives this
                    // loop. The class flag is copied, so a later change of it needs MakeEngine
                    // again.
                    const MechScript* script = &entry.script;
                    const bool other = entry.other;
                    descriptors.push_back(std::make_unique<TestMechDescriptor>(
                        entry.id, entry.name, [this, script, other]() -> std::unique_ptr<BaseMech> {
                            if (other)
                                return std::make_unique<OtherScriptedMech>(journal, *script);
                            return std::make_unique<ScriptedMech>(journal, *script);
                        }));
                }
                return descriptors;
            },
            withBoard);
    }

    // Loads and then empties the journal, so that a test sees only what happens after loading. The
    // ASSERT leaves just this helper when it fails, and the test goes on.
    void LoadOk()
    {
        ASSERT_EQ(round->Load(level), BaseLevelLoadingResultCode::OK);
        journal.clear();
    }

    TestApi& Api() { return dynamic_cast<TestApi&>(round->GetBaseMechApi()); }
    // Needs a loaded round: before Load and after Clear there is no input mech, and the null
    // pointer would be dereferenced.
    TestInputMech& Input() { return *round->FindMech<TestInputMech>(); }

    long Count(const std::vector<std::string>& lines, const std::string& line) const
    {
        return std::count(lines.begin(), lines.end(), line);
    }

    // Turns the fault of a load into text for comparison. Exceptions other than M3Exception pass
    // through and fail the test.
    std::string FaultOfLoad()
    {
        try {
            round->Load(level);
        } catch (const M3Exception& e) {
            return e.Message();
        }
        return "no fault";
    }

    // Members are destroyed in reverse order: the round and its mechs go first, while the engine
    // object, the scripts and the journal they refer to still exist.
    Journal journal;
    std::vector<std::string> logLines;
    std::list<Entry> entries;
    std::unique_ptr<RoundTestEngine> engine;
    TestLevel level;
    std::unique_ptr<ClockTestRound> round;

private:
    Engine::EventHandle _logHandle = 0;
};

// Load and post-load follow the order of the entries, while Start is sorted by startOrder: b with
// -3, then c with the default, then a with 5.
TEST_F(LevelRoundTest, LoadRunsTheLifeCycleInItsFixedOrder)
{
    AddMech(20, "a").startOrder = 5;
    AddMech(21, "b").startOrder = -3;
    AddMech(22, "c");
    Build();
    // The comparison with 0 also pins the numeric value of the OK code.
    ASSERT_EQ(round->Load(level), 0);
    EXPECT_THAT(journal, ElementsAre("api.Load", "a.Load cells=9", "b.Load cells=9", "c.Load cells=9", "api.PostLoad",
                                     "a.TryPostLoad=0", "b.TryPostLoad=0", "c.TryPostLoad=0", "api.Start", "b.Start",
                                     "c.Start", "a.Start"));
    EXPECT_EQ(Count(logLines, "Post Load Loop start..."), 1);
    EXPECT_EQ(round->RandomSeed(), 1);
    EXPECT_EQ(Api().Random().CurrentSeed(), 1);
    // Registry order: the board, the input mech, then the scripted mechs.
    ASSERT_EQ(round->Mechs().size(), 5u);
    EXPECT_EQ(round->Mechs()[0]->Name(), "board");
    EXPECT_NE(round->InputMech(), nullptr);
    EXPECT_TRUE(round->HasMech(21));
    EXPECT_FALSE(round->HasMech(99));
    EXPECT_TRUE(round->HasMech<TestBoardMech>());
    EXPECT_EQ(round->EnumerateMechsOfType<ScriptedMech>().size(), 3u);
    // A mech with the id that is not of the asked type is passed over.
    EXPECT_EQ(round->FindMech<TestInputMech>(21), nullptr);
    EXPECT_NE(round->FindMech<ScriptedMech>(21), nullptr);
    // The api's lookup must give the same object as the round's.
    EXPECT_EQ(Api().FindMech<TestInputMech>(), round->FindMech<TestInputMech>());
}

TEST_F(LevelRoundTest, LoadRefusesARoundThatIsNotClearUntilItIsCleared)
{
    // An answer of 0 means ready and 1 means not yet. Another value such as 118 ends the load and
    // becomes its result.
    AddMech(20, "a").postLoadAnswers = {118};
    Build();
    EXPECT_EQ(round->Load(level), 118);
    // The failed load keeps its mechs.
    EXPECT_EQ(FaultOfLoad(), "loading failed because round is not clear!");
    // After Clear the script is changed in place, and the mech made by the next load answers from
    // it.
    round->Clear();
    entries.front().script.postLoadAnswers = {0};
    EXPECT_EQ(round->Load(level), 0);
    EXPECT_EQ(FaultOfLoad(), "loading failed because round is not clear!");
}

// The two engine objects each lack one required mech, and each load must fault with the message
// for the one that is absent.
TEST_F(LevelRoundTest, LoadRequiresABoardAndAnInputMech)
{
    Build(/*withInput=*/false);
    EXPECT_EQ(FaultOfLoad(), "mech of IBaseInputMech type required!");

    // The round is dropped before the engine object, as in the fixture's own destruction order.
    round.reset();
    engine.reset();
    Build(/*withInput=*/true, /*withBoard=*/false);
    EXPECT_EQ(FaultOfLoad(), "board mech required!");
}

TEST_F(LevelRoundTest, NegativeSeedIsRefusedByTheRandomizer)
{
    Build();
    level.LoadRandomSeed(-4);
    EXPECT_THROW(round->Load(level), M3Exception);
    // The fault leaves no mechs behind in the round.
    EXPECT_TRUE(round->Mechs().empty());
}

TEST_F(LevelRoundTest, PostLoadPassesStopAfterOneHundredWithoutSuccess)
{
    // The last scripted answer repeats, so this mech is never ready and the loop runs to its limit
    // of 100 passes.
    AddMech(20, "a").postLoadAnswers = {1};
    AddMech(21, "b");
    Build();
    EXPECT_EQ(round->Load(level), BaseLevelLoadingResultCode::INFINITE_POST_LOAD_LOOP_DETECTED);
    EXPECT_EQ(Count(logLines, "Post Load Loop start..."), 100);
    EXPECT_EQ(Count(logLines, "Post Load skipped for mech: a"), 100);
    // Accepted mechs are not asked again and stay marked.
    EXPECT_EQ(round->FindMech<ScriptedMech>(21)->PostLoadCalls(), 1u);
    EXPECT_TRUE(round->FindMech<ScriptedMech>(21)->isPostLoaded);
    // The mechs of the failed load can still be found, but InputMech is not set.
    EXPECT_EQ(round->InputMech(), nullptr);
}

TEST_F(LevelRoundTest, PostLoadSuccessInAnyPassUpToTheLastIsSuccess)
{
    struct Case {
        int notReadyPasses;
        int loopLines;
    };
    // With 99 passes not ready, success comes in the 100th and last one, which must still count.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{99, 100}}) {
        entries.clear();
        round.reset();
        engine.reset();
        // Builds the given number of 1 answers followed by a single 0.
        std::vector<int> answers(static_cast<std::size_t>(c.notReadyPasses), 1);
        answers.push_back(0);
        AddMech(20, "a").postLoadAnswers = answers;
        AddMech(21, "b").startOrder = -1;
        Build();
        logLines.clear();
        journal.clear();
        EXPECT_EQ(round->Load(level), 0) << c.notReadyPasses;
        EXPECT_EQ(Count(logLines, "Post Load Loop start..."), c.loopLines) << c.notReadyPasses;
        EXPECT_EQ(Count(logLines, "Post Load skipped for mech: a"), c.notReadyPasses);
        // Post-loaded late, the mech still starts in its StartOrder place.
        EXPECT_EQ(Count(journal, "a.Start"), 1);
        // Mech b was ready from the first pass, yet a may start only after it, since -1 sorts
        // before the default order.
        EXPECT_LT(std::find(journal.begin(), journal.end(), "b.Start"),
                  std::find(journal.begin(), journal.end(), "a.Start"));
    }
}

TEST_F(LevelRoundTest, PostLoadErrorCodeReturnsAtOnceWithoutAskingLaterMechs)
{
    AddMech(20, "a").postLoadAnswers = {118};
    AddMech(21, "b");
    Build();
    EXPECT_EQ(round->Load(level), 118);
    // The error comes from the mech before it in the list, so b is not asked even once.
    EXPECT_EQ(round->FindMech<ScriptedMech>(21)->PostLoadCalls(), 0u);
    EXPECT_EQ(Count(logLines, "Post Load Loop start..."), 1);
    EXPECT_EQ(Count(journal, "api.Start"), 0);
}

TEST_F(LevelRoundTest, UpdatePassesRegularStampsAndEndsExactlyAtTheTarget)
{
    AddMech(20, "tick").updatable = true;
    Build();
    LoadOk();
    // Zero and negative deltas change nothing: time stays at 0 and no mech is updated.
    round->Update(0);
    round->Update(-7);
    EXPECT_EQ(round->PassedTime(), 0);
    EXPECT_TRUE(journal.empty());

    // Regular stamps lie at multiples of 10, not at the ends of calls. 25 covers stamps 10 and 20,
    // and the 5 left over bring the next call exactly to 30.
    round->Update(25);
    EXPECT_THAT(journal, ElementsAre("tick.Update(10)@10", "tick.Update(10)@20"));
    EXPECT_EQ(round->PassedTime(), 25);
    journal.clear();
    round->Update(5);
    EXPECT_THAT(journal, ElementsAre("tick.Update(10)@30"));
    EXPECT_EQ(round->PassedTime(), 30);
}

// A task may schedule another that falls due within the same Update. The one set at 20 with a
// delay of 1 is due at 21, the target itself, and must run before the call returns.
TEST_F(LevelRoundTest, TasksRunBeforeTheRegularUpdateOfTheirStampAndFollowUpsRunInTheSameCall)
{
    AddMech(20, "tick").updatable = true;
    Build();
    LoadOk();
    Api().ScheduleAction(20, [&] {
        journal.push_back("task@" + std::to_string(Api().LevelRoundPassedTime()));
        Api().ScheduleAction(1, [&] { journal.push_back("follow-up@" + std::to_string(Api().LevelRoundPassedTime())); });
    });
    round->Update(21);
    EXPECT_THAT(journal, ElementsAre("tick.Update(10)@10", "task@20", "tick.Update(10)@20", "follow-up@21"));
    EXPECT_EQ(round->PassedTime(), 21);
}

TEST_F(LevelRoundTest, ScheduledActionsOfOneStampRunInSchedulingOrder)
{
    Build();
    LoadOk();
    // Delays count from the current round time, so both actions are due at 5 + 30 = 35. A delay of
    // 0 runs inside ScheduleAction itself.
    round->Update(5);
    Api().ScheduleAction(30, [&] { journal.push_back("a"); });
    Api().ScheduleAction(30, [&] { journal.push_back("b"); });
    Api().ScheduleAction(0, [&] { journal.push_back("now"); });
    EXPECT_THAT(journal, ElementsAre("now"));
    // This reaches 34, one short of the actions' stamp.
    round->Update(29);
    EXPECT_THAT(journal, ElementsAre("now"));
    round->Update(1);
    EXPECT_THAT(journal, ElementsAre("now", "a", "b"));
}

TEST_F(LevelRoundTest, OneLongUpdateCatchesUpEveryStampAndTask)
{
    AddMech(20, "tick").updatable = true;
    Build();
    LoadOk();
    int taskRuns = 0;
    // The function schedules itself again through a reference to this variable, which therefore
    // has to outlive the updates.
    std::function<void()> everySecond = [&] {
        ++taskRuns;
        Api().ScheduleAction(1000, everySecond);
    };
    Api().ScheduleAction(1000, everySecond);
    round->Update(60000);
    // 60000 / 10 gives 6000 regular updates, and the task runs 60 times at 1000 apart. The run at
    // 60000 has already queued the next, for 61000.
    EXPECT_EQ(journal.size(), 6000u);
    EXPECT_EQ(journal.back(), "tick.Update(10)@60000");
    EXPECT_EQ(taskRuns, 60);
    EXPECT_EQ(round->PassedTime(), 60000);
    EXPECT_EQ(round->TimeLine().GetNearestTaskTimeStamp(), 61000);
}

// A mech that sleeps while it has no work does its work at the stamps where
// one updated at every stamp does, wherever the work comes from: a task off a
// regular stamp, a task at one (it runs before that stamp's update), or the
// caller between two Updates; and the next regular stamp reads the same after
// every Update.
TEST_F(LevelRoundTest, AMechSleepingWhileIdleWorksAtTheStampsOfOneUpdatedAtEveryStamp)
{
    // Work handed over by a scheduled task: its stamp and the number of updates the work takes.
    struct Gift {
        int at;
        int updates;
    };
    const std::vector<Gift> gifts = {{5, 2}, {20, 1}, {20, 3}, {47, 1}, {300, 4}, {301, 1}, {1000, 2}, {1005, 1}};
    // One Update call, and the work handed to the mech by the caller after it returns.
    struct Step {
        int delta;
        int workGivenAfter;
    };
    const std::vector<Step> steps = {{1, 0},  {3, 0},   {7, 2},   {10, 0}, {13, 1},  {25, 0},
                                     {100, 0}, {250, 3}, {1, 0},   {9, 0},  {700, 1}, {2000, 0}};
    // Adds up the work from both sources, 15 from tasks and 7 from the caller, for the check on
    // the first trace.
    int workGiven = 0;
    for (const Gift& gift : gifts)
        workGiven += gift.updates;
    for (const Step& step : steps)
        workGiven += step.workGivenAfter;

    // Plays the whole schedule on a fresh round and returns the journal lines, with the passed
    // time and next regular stamp after each call. Only the sleeping flag differs between the two
    // runs, so the results must be equal line by line.
    const auto trace = [&](bool sleepsWhenIdle) {
        round.reset();
        engine.reset();
        entries.clear();
        AddMech(20, "worker").sleepsWhenIdle = sleepsWhenIdle;
        Build();
        LoadOk();
        ScriptedMech& worker = *round->FindMech<ScriptedMech>();
        // Each task refers to its element of gifts, which outlives the round's updates.
        for (const Gift& gift : gifts)
            Api().ScheduleAction(gift.at, [&worker, &gift] { worker.GiveWork(gift.updates); });
        std::vector<std::string> lines;
        for (const Step& step : steps) {
            round->Update(step.delta);
            lines.insert(lines.end(), journal.begin(), journal.end());
            journal.clear();
            lines.push_back("passed " + std::to_string(round->PassedTime()) + " next regular "
                            + std::to_string(round->NextRegularUpdatesTimeStamp()));
            if (step.workGivenAfter > 0)
                worker.GiveWork(step.workGivenAfter);
        }
        return lines;
    };
    const std::vector<std::string> updatedAtEveryStamp = trace(false);
    // Guards against an empty comparison: the mech updated at every stamp must have done all 22
    // pieces of work before its trace serves as the model.
    EXPECT_EQ(std::count_if(updatedAtEveryStamp.begin(), updatedAtEveryStamp.end(),
                            [](const std::string& line) { return line.starts_with("worker.work@"); }),
              workGiven);
    EXPECT_EQ(trace(true), updatedAtEveryStamp);

    // Asleep with nothing queued the round has no event ahead; work makes
    // the next regular stamp one.
    ASSERT_FALSE(round->TimeLine().HasTasks());
    EXPECT_EQ(round->NextEventTimeStamp(), BaseLevelRound::NO_EVENT_TIME_STAMP);
    // The mech still belongs to the sleeping run, because that trace was the last one made.
    round->FindMech<ScriptedMech>()->GiveWork(1);
    EXPECT_EQ(round->NextEventTimeStamp(), round->NextRegularUpdatesTimeStamp());
    EXPECT_GT(round->NextEventTimeStamp(), round->PassedTime());
}

TEST_F(LevelRoundTest, RoundTimeStopsBeforeItCouldOverflowOrMeetTheNoTaskValue)
{
    AddMech(20, "tick").updatable = true;
    Build();
    LoadOk();
    const int max = BaseLevelRound::MAX_PASSED_TIME;
    // Puts the round 25 before its last possible time, since playing up to there would take far
    // too long. The regular stamp is moved along, or it would still stand at 10.
    round->TimeLine().SetPassedTime(max - 25);
    round->SetNextRegularUpdatesTimeStamp(2147483630);
    Api().ScheduleAction(25, [&] { journal.push_back("last task@" + std::to_string(Api().LevelRoundPassedTime())); });
    round->Update(INT_MAX);
    // Stamps 2147483630 and 2147483640 fit, but the next, 2147483650, is beyond an int. The round
    // then has no further event and stays at its maximum.
    EXPECT_THAT(journal, ElementsAre("tick.Update(10)@2147483630", "tick.Update(10)@2147483640",
                                     "last task@2147483646"));
    EXPECT_EQ(round->PassedTime(), max);
    EXPECT_EQ(round->NextRegularUpdatesTimeStamp(), BaseLevelRound::NO_EVENT_TIME_STAMP);
    round->Update(100);
    EXPECT_EQ(round->PassedTime(), max);
    EXPECT_EQ(journal.size(), 3u);
    // At the maximum there is no later stamp left, so scheduling one step ahead must throw.
    EXPECT_THROW(Api().ScheduleAction(1, [] {}), M3Exception);
}

// A watched update ends at the end of the step (counted from its start) of
// the first stamp after which the watch reads true, running that step's
// later stamps; else, or when that step ends past it, at the update's end.
TEST_F(LevelRoundTest, AWatchedUpdateEndsWithTheStepOfTheFirstStampItsWatchReadsTrueAfter)
{
    // Times in a case count from start, while the round's own time also includes it.
    struct Case {
        const char* name;
        int start;
        int delta;
        // Task stamps from the start; the watch reads true from the task at `raiseAt` on.
        std::vector<int> tasks;
        // A value of -1 matches no task, so the watch never reads true.
        int raiseAt;
        int expectedEnd;
        std::vector<int> expectedRuns;
    };
    // In the second case the watch turns true at 130, inside the step from 100 to 200: the task at
    // 170 still runs and the one at 230 does not. In the last case the step would end at 100, but
    // the update itself ends at 60.
    const std::vector<Case> cases = {
        {"never raised", 0, 1000, {130, 170, 990}, -1, 1000, {130, 170, 990}},
        {"mid step", 0, 1000, {130, 170, 230}, 130, 200, {130, 170}},
        {"at a step's end", 0, 1000, {100, 200}, 100, 100, {100}},
        {"steps from an odd start", 5, 1000, {30, 100, 101}, 30, 100, {30, 100}},
        {"step ends past the update", 0, 60, {30, 55, 70}, 30, 60, {30, 55}},
    };
    constexpr int STEP = 100;
    Build();
    for (const Case& test : cases) {
        // One round serves all cases, so each loads it afresh and clears it at the end, which also
        // drops tasks that did not run.
        LoadOk();
        round->Update(test.start);
        bool raised = false;
        std::vector<int> runs;
        for (const int at : test.tasks)
            Api().ScheduleAction(at, [&, at] {
                runs.push_back(at);
                // Once raised, the flag stays raised, as later tasks keep its value.
                raised = raised || at == test.raiseAt;
            });
        round->UpdateUntilWatchedStepEnd(test.delta, STEP, [&raised] { return raised; });
        EXPECT_EQ(round->PassedTime() - test.start, test.expectedEnd) << test.name;
        EXPECT_EQ(runs, test.expectedRuns) << test.name;
        round->Clear();
    }
}

// Mechs are disposed before the api is cleared. The action due at 50 is dropped without running,
// and time returns to 0.
TEST_F(LevelRoundTest, ClearDisposesMechsInListOrderAndResetsTheRound)
{
    AddMech(20, "a");
    AddMech(21, "b");
    Build();
    LoadOk();
    int runs = 0;
    Api().ScheduleAction(50, [&] { ++runs; });
    round->Update(20);
    round->Clear();
    EXPECT_THAT(journal, ElementsAre("a.Dispose", "b.Dispose", "api.Clear"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(round->PassedTime(), 0);
    EXPECT_FALSE(round->TimeLine().HasTasks());
    EXPECT_TRUE(round->Mechs().empty());
    EXPECT_EQ(round->InputMech(), nullptr);
    // Without an input mech a trigger is refused and does not fault.
    EXPECT_FALSE(round->TryTriggerInputAction(std::make_shared<TestInputAction>("late", true)));
    // The same round object loads again with new mechs.
    EXPECT_EQ(round->Load(level), 0);
}

// Clearing from inside a task must stop the running Update. The second task of the same stamp is
// dropped, and the time stays 0 instead of moving on to 100.
TEST_F(LevelRoundTest, TaskThatClearsTheRoundEndsTheUpdateAtTheClearedState)
{
    AddMech(20, "tick").updatable = true;
    Build();
    LoadOk();
    Api().ScheduleAction(15, [&] { round->Clear(); });
    Api().ScheduleAction(15, [&] { journal.push_back("dropped task ran"); });
    round->Update(100);
    EXPECT_THAT(journal, ElementsAre("tick.Update(10)@10", "tick.Dispose", "api.Clear"));
    EXPECT_EQ(round->PassedTime(), 0);
    EXPECT_FALSE(round->TimeLine().HasTasks());
}

TEST_F(LevelRoundTest, ARoundLoadedAgainByTheTaskThatClearedItStartsItsRegularStampsAfresh)
{
    // Asleep, so the loop leaves the regular stamp behind until it returns.
    AddMech(20, "sleeper").sleepsWhenIdle = true;
    Build();
    LoadOk();
    // Clear and Load both happen inside the running Update, at 35, so the call returns to a round
    // that is already a new one.
    Api().ScheduleAction(35, [&] {
        round->Clear();
        ASSERT_EQ(round->Load(level), BaseLevelLoadingResultCode::OK);
    });
    round->Update(100);
    // The rest of the 100 is not spent on the new round. Its first regular stamp is 10, not one
    // carried over from the old round's time.
    EXPECT_EQ(round->PassedTime(), 0);
    EXPECT_EQ(round->NextRegularUpdatesTimeStamp(), BaseLevelRound::UPDATE_STEP_TIME);
    journal.clear();
    round->FindMech<ScriptedMech>()->GiveWork(1);
    // Shows that the stamp is a real one: work given to the new mech is done at 10.
    round->Update(BaseLevelRound::UPDATE_STEP_TIME);
    EXPECT_THAT(journal, ElementsAre("sleeper.work@10"));
}

TEST_F(LevelRoundTest, FaultOfATaskReachesTheCallerAndTheRoundCanComeToRestAgain)
{
    Build();
    LoadOk();
    Api().ScheduleAction(10, [] { throw M3Exception("test", "task fault"); });
    EXPECT_THROW(round->Update(10), M3Exception);
    // The task leaves the queue although it threw, so it does not run a second time.
    EXPECT_FALSE(round->TimeLine().HasTasks());
    round->Update(10);
    // Time had already reached 10 when the task threw, and the next call adds its 10 to that.
    EXPECT_EQ(round->PassedTime(), 20);
}

TEST_F(LevelRoundTest, InputActionsAreLoggedAtTheRoundTimeOnlyWhenAccepted)
{
    Build();
    // Before loading, the action is refused without being executed, which the empty journal shows.
    EXPECT_FALSE(round->TryTriggerInputAction(std::make_shared<TestInputAction>("unloaded", true)));
    EXPECT_TRUE(journal.empty());
    LoadOk();
    round->Update(1234);
    auto& log = Input().GetActionLogItems();

    const auto first = std::make_shared<TestInputAction>("first", true);
    EXPECT_TRUE(round->TryTriggerInputAction(first));
    const auto refused = std::make_shared<TestInputAction>("refused", false);
    EXPECT_FALSE(round->TryTriggerInputAction(refused));
    const auto second = std::make_shared<TestInputAction>("second", true);
    EXPECT_TRUE(round->TryTriggerInputAction(second));

    // The refused action does start, but it has no executed line and leaves no entry in the log.
    EXPECT_THAT(journal, ElementsAre("execute first@1234", "executed first", "execute refused@1234",
                                     "execute second@1234", "executed second"));
    // The list obtained before the triggers is the live log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].time, 1234);
    EXPECT_EQ(log[0].action, first);
    EXPECT_EQ(log[1].time, 1234);
    EXPECT_EQ(log[1].action, second);
}

// An action is logged before it executes, and its entry is taken out again if it is refused. Here
// another action is logged in between, so removing simply the last entry would drop the wrong one.
TEST_F(LevelRoundTest, RefusedActionRemovesOnlyItsOwnEntry)
{
    Build();
    LoadOk();
    round->Update(40);
    const auto inner = std::make_shared<TestInputAction>("inner", true);
    const auto outer = std::make_shared<TestInputAction>("outer", false);
    bool entryVisibleDuringExecution = false;
    outer->onExecute = [&] {
        // Read before the inner action is triggered, while the outer entry is still the last one.
        entryVisibleDuringExecution = Input().GetActionLogItems().back().action == outer;
        Input().TryTriggerAction(inner);
    };
    EXPECT_FALSE(round->TryTriggerInputAction(outer));
    EXPECT_TRUE(entryVisibleDuringExecution);
    ASSERT_EQ(Input().GetActionLogItems().size(), 1u);
    EXPECT_EQ(Input().GetActionLogItems()[0].action, inner);
}

TEST_F(LevelRoundTest, InputMechStateReplacesTheLogBothWays)
{
    Build();
    LoadOk();
    round->TryTriggerInputAction(std::make_shared<TestInputAction>("a", true));
    round->Update(10);
    round->TryTriggerInputAction(std::make_shared<TestInputAction>("b", true));

    auto state = Input().CreateState();
    auto& record = dynamic_cast<BaseInputMechState&>(*state);
    // SaveState must replace what the record holds. If it only appended, this entry would remain
    // and the size would be 3.
    record.actionLogItems.push_back({999, std::make_shared<TestInputAction>("stale", true)});
    Input().SaveState(record);
    ASSERT_EQ(record.actionLogItems.size(), 2u);
    EXPECT_EQ(record.actionLogItems[1].time, 10);
    // The saved item shares the same action object with the live log.
    EXPECT_EQ(record.actionLogItems[1].action, Input().GetActionLogItems()[1].action);

    // This action comes after the save, so LoadState has to discard it.
    round->TryTriggerInputAction(std::make_shared<TestInputAction>("c", true));
    Input().LoadState(record);
    ASSERT_EQ(Input().GetActionLogItems().size(), 2u);
    EXPECT_EQ(Input().GetActionLogItems()[1].action->ToString(), "b");

    // Clear disposes the input mech, which empties the log of its round.
    round->Clear();
    ASSERT_EQ(round->Load(level), 0);
    EXPECT_TRUE(Input().GetActionLogItems().empty());
}

// Two rounds loaded from one level are used in turn. Tile ids, the tile pool, time and scheduled
// actions must belong to each round alone.
TEST_F(LevelRoundTest, RoundsShareNoStateWhenInterleaved)
{
    Build();
    LoadOk();
    ClockTestRound other(std::make_unique<TestApi>());
    ASSERT_EQ(other.Load(level), 0);
    auto& otherApi = dynamic_cast<TestApi&>(other.GetBaseMechApi());

    std::vector<int> ids;
    ids.push_back(Api().CreateTestTile(nullptr).Id());
    ids.push_back(otherApi.CreateTestTile(nullptr).Id());
    ids.push_back(Api().CreateTestTile(nullptr).Id());
    ids.push_back(otherApi.CreateTestTile(nullptr).Id());
    // Each round counts its own ids from 1. A shared counter would give 1, 2, 3, 4.
    EXPECT_THAT(ids, ElementsAre(1, 1, 2, 2));
    EXPECT_NE(&Api().TilePool(), &otherApi.TilePool());

    int runs = 0;
    Api().ScheduleAction(30, [&] { ++runs; });
    // The other round passes stamp 30, but the action queued in the first one must wait for its
    // own time.
    other.Update(50);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(round->PassedTime(), 0);
    round->Update(30);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other.PassedTime(), 50);
}

TEST_F(LevelRoundTest, FoundMechsFollowTheMechListThroughClearAndLoad)
{
    AddMech(20, "a");
    Build();
    LoadOk();
    ScriptedMech* first = round->FindMech<ScriptedMech>();
    ASSERT_NE(first, nullptr);
    // Index 2 is the first scripted mech, after the board at 0 and the input mech at 1.
    EXPECT_EQ(first, round->Mechs()[2].get());
    EXPECT_EQ(round->FindMech<ScriptedMech>(), first);
    // A type no mech has is answered null, again and again.
    EXPECT_EQ(round->FindMech<ClockTestRound>(), nullptr);
    EXPECT_EQ(round->FindMech<ClockTestRound>(), nullptr);

    round->Clear();
    EXPECT_EQ(round->FindMech<ScriptedMech>(), nullptr);
    EXPECT_EQ(round->FindMech<TestInputMech>(), nullptr);

    // A new load makes new mechs: the answers are the new ones.
    LoadOk();
    // Compared with the present list, not with the first pointer, since a new mech may lie at the
    // old address.
    ScriptedMech* second = round->FindMech<ScriptedMech>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, round->Mechs()[2].get());
    EXPECT_EQ(round->FindMech<TestInputMech>(), round->Mechs()[1].get());
}

TEST_F(LevelRoundTest, ALoadMakesItsMechsInTheMemoryOfTheLastLoadsMechs)
{
    AddMech(20, "a");
    AddMech(30, "b");
    Build();
    LoadOk();
    const auto blocksOf = [this] {
        std::set<const void*> blocks;
        // The cast to void pointer gives the start of the complete object. A base pointer may
        // point into the middle of it.
        for (const auto& mech : round->Mechs())
            blocks.insert(dynamic_cast<const void*>(mech.get()));
        return blocks;
    };
    const std::set<const void*> first = blocksOf();
    // Equal sizes show that no two mechs share an address.
    ASSERT_EQ(first.size(), round->Mechs().size());
    round->Clear();
    LoadOk();
    // Sets are compared, so the same blocks must be in use again, whichever mech received which.
    EXPECT_EQ(blocksOf(), first);
    EXPECT_NE(round->FindMech<ScriptedMech>(), nullptr);
}

// Lookups remember each cast by the mech's class, across loads: every answer
// must still be the one dynamic_cast gives on the mechs of the current load,
// for classes, interfaces reached by a cross cast, and types no mech has.
TEST_F(LevelRoundTest, RememberedCastsAnswerAsDynamicCastOnEveryLoad)
{
    AddMech(20, "a");
    AddMech(21, "b");
    Build();
    // Walks the present mechs with dynamic_cast and requires the round's lookups to give the same
    // pointers in the same order. It works for an empty round too, where a null first mech is
    // expected.
    const auto expectCastsAgree = [this] {
        std::vector<IBaseInputMech*> inputs;
        std::vector<ScriptedMech*> scripted;
        for (const auto& mech : round->Mechs()) {
            if (auto* input = dynamic_cast<IBaseInputMech*>(mech.get()))
                inputs.push_back(input);
            if (auto* typed = dynamic_cast<ScriptedMech*>(mech.get()))
                scripted.push_back(typed);
        }
        EXPECT_EQ(round->EnumerateMechsOfType<IBaseInputMech>(), inputs);
        EXPECT_EQ(round->EnumerateMechsOfType<ScriptedMech>(), scripted);
        EXPECT_EQ(round->FindMech<IBaseInputMech>(), inputs.empty() ? nullptr : inputs.front());
        EXPECT_EQ(round->FindMech<IBaseInputMech>(INPUT_ID), inputs.empty() ? nullptr : inputs.front());
        // Id 21 belongs to a scripted mech, so a lookup for the input interface must not return
        // it.
        EXPECT_EQ(round->FindMech<IBaseInputMech>(21), nullptr);
        EXPECT_EQ(round->EnumerateMechsOfType<ClockTestRound>(), std::vector<ClockTestRound*>{});
    };
    // The first load learns the casts, and the later ones must be answered correctly from what was
    // remembered, for new mechs.
    for (int load = 0; load < 3; ++load) {
        LoadOk();
        ASSERT_EQ(round->Mechs().size(), 4u);
        expectCastsAgree();
        round->Clear();
        EXPECT_EQ(round->EnumerateMechsOfType<ScriptedMech>(), std::vector<ScriptedMech*>{});
    }
}

// Lookups read rows worked out once for a list of mech classes and kept while
// each load makes the same classes in the same order; a lookup of the first
// mech alone may leave a row that a later lookup of all must complete. Loads
// that make other lists (classes swapped, a mech fewer, the first list
// again) must each be answered as a walk with dynamic_cast over their own
// mechs.
TEST_F(LevelRoundTest, LookupRowsAnswerAsAWalkOverEachLoadsMechs)
{
    AddMech(20, "a");
    Build();
    // The pointer parameter only carries the type. The null pointers passed in below are never
    // read.
    const auto walk = [this]<class T>(T*) {
        std::vector<T*> found;
        for (const auto& mech : round->Mechs())
            if (auto* typed = dynamic_cast<T*>(mech.get()))
                found.push_back(typed);
        return found;
    };
    const auto expectLookupsAgree = [&]<class T>(T* tag) {
        // The first mech alone, then all of them, then the first again.
        const std::vector<T*> expected = walk(tag);
        T* const first = expected.empty() ? nullptr : expected.front();
        EXPECT_EQ(round->FindMech<T>(), first);
        // Follows the lookup of the first mech alone, so a row worked out only that far must be
        // completed here and still answer the third lookup.
        EXPECT_EQ(round->EnumerateMechsOfType<T>(), expected);
        EXPECT_EQ(round->FindMech<T>(), first);
    };
    const auto expectAllAgree = [&] {
        expectLookupsAgree(static_cast<ScriptedMech*>(nullptr));
        expectLookupsAgree(static_cast<OtherScriptedMech*>(nullptr));
        expectLookupsAgree(static_cast<IUpdatableMech*>(nullptr));
        expectLookupsAgree(static_cast<IBaseInputMech*>(nullptr));
        expectLookupsAgree(static_cast<BaseMech*>(nullptr));
        expectLookupsAgree(static_cast<ClockTestRound*>(nullptr));
    };
    // Each step names the entries' classes (a, b) or drops b.
    struct Step {
        const char* name;
        bool aOther;
        bool bOther;
        bool withB;
    };
    const Step steps[] = {
        {"a scripted, b other", false, true, true},   {"the same again", false, true, true},
        {"classes swapped", true, false, true},       {"b dropped", true, false, false},
        {"first list again", false, true, true},      {"the same again", false, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Reduces the list to mech a, and b is added again below when the step wants it.
        while (entries.size() > 1)
            entries.pop_back();
        entries.front().other = step.aOther;
        if (step.withB) {
            AddMech(21, "b");
            entries.back().other = step.bOther;
        }
        // Only the engine object is replaced. The round stays, so rows kept from earlier steps are
        // really put to the test.
        MakeEngine();
        LoadOk();
        ASSERT_EQ(round->Mechs().size(), step.withB ? 4u : 3u);
        expectAllAgree();
        round->Clear();
        // A cleared round has no mechs, so rows kept from the load must not give out pointers to
        // disposed ones.
        expectAllAgree();
    }
}

// Each N makes a separate type that no mech derives from, so every cast to one must give null.
template <int N>
struct CastProbe {};

// The remembered casts fill a table that grows while it learns: answers
// learnt before and after it grew, with their offsets into the mech, must
// still be dynamic_cast's, and so must those of the next load.
TEST_F(LevelRoundTest, RememberedCastsStayRightWhileTheirTableGrows)
{
    AddMech(20, "a");
    Build();
    // More class and type pairs than the table holds at first.
    constexpr int PROBES = 400;
    // Asks every mech of the round for each of the 400 probe types, which makes 1200 pairs of
    // class and type with three mechs.
    const auto probeAll = [this]<int... N>(std::integer_sequence<int, N...>) {
        // An array, not a fold: a fold this long passes clang's nesting limit.
        for (const auto& mech : round->Mechs()) {
            const bool missed[] = {(round->CastMech<CastProbe<N>>(*mech) == nullptr)...};
            // Counts the probes that were wrongly found.
            EXPECT_EQ(std::ranges::count(missed, false), 0);
        }
    };
    // The first pass fills the table, and the second asks the same pairs of the new mechs once it
    // is full of answers.
    for (int load = 0; load < 2; ++load) {
        LoadOk();
        ASSERT_EQ(round->Mechs().size(), 3u);
        probeAll(std::make_integer_sequence<int, PROBES>{});
        for (const auto& mech : round->Mechs()) {
            // Casts that succeed are checked after the growth, where a wrongly kept offset would
            // give a different pointer.
            EXPECT_EQ(round->CastMech<BaseMech>(*mech), mech.get());
            EXPECT_EQ(round->CastMech<IBaseInputMech>(*mech), dynamic_cast<IBaseInputMech*>(mech.get()));
            EXPECT_EQ(round->CastMech<ScriptedMech>(*mech), dynamic_cast<ScriptedMech*>(mech.get()));
            EXPECT_EQ(round->CastMech<IUpdatableMech>(*mech), dynamic_cast<IUpdatableMech*>(mech.get()));
        }
        round->Clear();
    }
}

} // namespace

} // namespace BaseLevelRoundTests
