/*
 * Plays recorded input back into a round and checks when each action runs, what the round logs,
 * and when playback mode starts and ends. A test binds a replay to the level with LoadForPlayback
 * before round->Load, which takes over the seed and starts playback; round->Update then moves the
 * clock and feeds the actions that fall due. Mechs, replay and listener write to one shared
 * journal, so the order of its lines is the order of events. The two tests at the end check
 * truncation and the binding without a round.
 */
#include "Engines/Match3Core/Models/RoundTestKit.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Engines/Match3Core/Models/IBaseLevelRoundListener.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <list>

namespace ReplayControllerTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;
using ::testing::ElementsAre;

constexpr int INPUT_ID = 10;
constexpr int TICKER_ID = 20;

// A replay without project data; it notes when it writes into a level.
class CoreTestReplay final : public BaseTypedReplay<TestLevel> {
public:
    // May stay null, as in replays that a test only fills and compares; the export then notes
    // nothing.
    Journal* journal = nullptr;

protected:
    void PerformImportDataFromLevel(TestLevel& /*level*/) override {}
    void PerformExportDataToLevel(TestLevel& /*level*/) const override
    {
        if (journal)
            journal->push_back("replay.Export");
    }
    void PerformClear() override {}
    // This line comes last in the debug text, after the version, the seed and the actions.
    void PerformWriteDebugInfo(std::vector<std::string>& lines) const override { lines.push_back("project line"); }
};

class PlaybackListener final : public IBaseLevelRoundListener {
public:
    explicit PlaybackListener(Journal& journal) : _journal(journal) {}
    void OnLevelRoundReplayPlaybackStarted() override { _journal.push_back("playback started"); }
    void OnLevelRoundReplayPlaybackFinished() override { _journal.push_back("playback finished"); }

private:
    Journal& _journal;
};

class ReplayControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The echo switch is not part of the fixture, so TearDown has to turn it on again for the
        // tests that follow.
        Engine::Log::SetEcho(false);
        // Lets the ticker take part in updates, so its journal lines show where a regular update
        // stands relative to the actions.
        tickerScript.updatable = true;
        engine = std::make_unique<RoundTestEngine>([this] {
            std::vector<std::unique_ptr<BaseMechDescriptor>> descriptors;
            descriptors.push_back(std::make_unique<TestMechDescriptor>(
                INPUT_ID, "input", [this] { return std::make_unique<TestInputMech>(journal); }));
            descriptors.push_back(std::make_unique<TestMechDescriptor>(
                TICKER_ID, "ticker", [this] { return std::make_unique<ScriptedMech>(journal, tickerScript); }));
            return descriptors;
        });
        round = std::make_unique<TestRound>(std::make_unique<TestApi>());
        roundBaseListening = round->baseListeners.Subscribe(listener);
        // The level's own seed is 77, which the recording test expects to find in its replay.
        ImportBoardLevel(level, 2, 2, {0, 1, 2, 3}, 77);
    }

    void TearDown() override { Engine::Log::SetEcho(true); }

    // Call this only while the round is loaded, because the found mech is dereferenced without a
    // check.
    TestInputMech& Input() { return *round->FindMech<TestInputMech>(); }

    // An action made with accept set to false is still executed and noted in the journal, but the
    // input mech leaves it out of its log.
    std::shared_ptr<TestInputAction> Action(const std::string& name, bool accept = true)
    {
        return std::make_shared<TestInputAction>(name, accept);
    }

    // A replay to play back with actions at the given times.
    std::shared_ptr<CoreTestReplay> ReplayOf(std::vector<std::pair<int, std::shared_ptr<TestInputAction>>> actions,
                                             int seed = 4321)
    {
        auto replay = std::make_shared<CoreTestReplay>();
        replay->journal = &journal;
        replay->randomSeed = seed;
        // The actions keep the order given, without sorting by time; the test with times that go
        // backwards depends on this.
        for (auto& [time, action] : actions)
            replay->inputActionLogItems.push_back({time, action});
        return replay;
    }

    // Keeps only the lines of the given kinds.
    Journal Lines(std::initializer_list<std::string> prefixes) const
    {
        Journal lines;
        // Searching with rfind from position 0 can match only at the start of the line, so this is
        // a prefix test. A line is added once for each prefix it matches, so the prefixes in one
        // call should not overlap.
        for (const std::string& line : journal)
            for (const std::string& prefix : prefixes)
                if (line.rfind(prefix, 0) == 0)
                    lines.push_back(line);
        return lines;
    }

    // The order of these members matters, since they are destroyed in reverse. The subscription
    // goes first, while round and listener still exist, and the journal goes last, after all that
    // holds a reference to it.
    Journal journal;
    MechScript tickerScript;
    PlaybackListener listener{journal};
    std::unique_ptr<RoundTestEngine> engine;
    TestLevel level;
    std::unique_ptr<TestRound> round;
    Engine::EventSubscription roundBaseListening;
};

TEST_F(ReplayControllerTest, PlaybackFeedsEachStampsActionsAfterItsRegularUpdateAndSkipsRefusedOnes)
{
    const auto first = Action("first");
    const auto refused = Action("refused", false);
    const auto third = Action("third");
    level.Replay().LoadForPlayback(ReplayOf({{500, first}, {500, refused}, {900, third}}));
    ASSERT_EQ(round->Load(level), 0);
    // The replay writes its data into the level before playback is announced.
    EXPECT_THAT(Lines({"replay", "playback"}), ElementsAre("replay.Export", "playback started"));
    // The round runs on the recorded seed.
    EXPECT_EQ(round->RandomSeed(), 4321);
    EXPECT_TRUE(round->IsReplayPlaybackMode());
    // The round keeps the replay it plays, whatever happens to the binding.
    level.Replay().Clear();

    journal.clear();
    // The clock stops one short of the first stamp, so nothing may run yet.
    round->Update(499);
    EXPECT_TRUE(Lines({"execute "}).empty());
    round->Update(1);
    // The ticker's step that ends at 500 comes before both actions of that stamp, which then run
    // in their recorded order.
    EXPECT_THAT(Lines({"ticker.Update(10)@500", "execute ", "playback"}),
                ElementsAre("ticker.Update(10)@500", "execute first@500", "execute refused@500"));
    // The action at 900 is still waiting, so playback goes on.
    EXPECT_TRUE(round->IsReplayPlaybackMode());

    journal.clear();
    // One long update from 500 to 1500 is split at the stamp in between: the third action runs at
    // 900, not at 1500, and the clock still covers the full span.
    round->Update(1000);
    EXPECT_THAT(Lines({"execute ", "playback"}), ElementsAre("execute third@900", "playback finished"));
    EXPECT_FALSE(round->IsReplayPlaybackMode());
    EXPECT_EQ(round->PassedTime(), 1500);

    // The input mech logged what it accepted, sharing the recorded objects.
    const auto& log = Input().GetActionLogItems();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].time, 500);
    EXPECT_EQ(log[0].action, first);
    EXPECT_EQ(log[1].time, 900);
    EXPECT_EQ(log[1].action, third);

    // Live input is taken again.
    EXPECT_TRUE(round->TryTriggerInputAction(Action("live")));
    // The log is a reference to the mech's own list, so the live action appears in it as the new
    // last item.
    EXPECT_EQ(log.back().time, 1500);
}

TEST_F(ReplayControllerTest, EmptyLogStartsAndFinishesPlaybackAtLoad)
{
    level.Replay().LoadForPlayback(ReplayOf({}, 99));
    ASSERT_EQ(round->Load(level), 0);
    // With no action to wait for, both notices come during Load, before any update.
    EXPECT_THAT(Lines({"playback"}), ElementsAre("playback started", "playback finished"));
    EXPECT_FALSE(round->IsReplayPlaybackMode());
    EXPECT_EQ(round->RandomSeed(), 99);
    // The level takes over the replay's seed as well, in place of its own 77.
    EXPECT_EQ(level.RandomSeed(), 99);
    round->Update(100000);
    EXPECT_TRUE(Lines({"execute "}).empty());
}

TEST_F(ReplayControllerTest, RecordedRoundPlaysBackToTheSameLog)
{
    ASSERT_EQ(round->Load(level), 0);
    EXPECT_FALSE(round->IsReplayPlaybackMode());

    // Taking a replay before the first action does not end the recording: the later GetReplay
    // still returns all three actions.
    CoreTestReplay empty;
    round->GetReplay(empty);
    round->Update(120);
    round->TryTriggerInputAction(Action("a"));
    round->TryTriggerInputAction(Action("b"));
    round->TryTriggerInputAction(Action("no", false));
    // The clock is now at 120 + 35 = 155, the stamp of the next action. The two before it share
    // 120 and must keep their order.
    round->Update(35);
    round->TryTriggerInputAction(Action("c"));

    auto recorded = std::make_shared<CoreTestReplay>();
    round->GetReplay(*recorded);
    EXPECT_EQ(recorded->version, 1);
    EXPECT_EQ(recorded->randomSeed, 77);
    ASSERT_EQ(recorded->inputActionLogItems.size(), 3u);
    EXPECT_EQ(recorded->GetDebugInfo(),
              "version: 1.0\nrandom seed: 77\nactions (count = 3):\n @120: a\n @120: b\n @155: c\nproject line");

    round->Clear();
    // With a different seed in the level, the 77 found after loading can only come from the
    // replay.
    level.LoadRandomSeed(5);
    level.Replay().LoadForPlayback(recorded);
    ASSERT_EQ(round->Load(level), 0);
    EXPECT_EQ(round->RandomSeed(), 77);
    // The recorded run executed the same actions, so its lines are dropped before the playback is
    // checked.
    journal.clear();
    round->Update(1000);
    EXPECT_THAT(Lines({"execute "}), ElementsAre("execute a@120", "execute b@120", "execute c@155"));

    CoreTestReplay replayed;
    round->GetReplay(replayed);
    ASSERT_EQ(replayed.inputActionLogItems.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(replayed.inputActionLogItems[i].time, recorded->inputActionLogItems[i].time);
        // The shared pointers are compared, so the second log must hold the very same action
        // objects.
        EXPECT_EQ(replayed.inputActionLogItems[i].action, recorded->inputActionLogItems[i].action);
    }
}

TEST_F(ReplayControllerTest, ReplayOfARoundNotStartedIsEmpty)
{
    CoreTestReplay replay;
    // The leftover version and action show that GetReplay resets its target instead of adding to
    // it.
    replay.version = 9;
    replay.inputActionLogItems.push_back({1, Action("stale")});
    round->GetReplay(replay);
    EXPECT_EQ(replay.version, 0);
    EXPECT_TRUE(replay.inputActionLogItems.empty());
    EXPECT_EQ(replay.GetDebugInfo(), "version: unknown\nrandom seed: 0\nactions (count = 0):\nproject line");

    // A round that was loaded and then cleared counts as not started, too.
    ASSERT_EQ(round->Load(level), 0);
    round->Clear();
    round->GetReplay(replay);
    EXPECT_EQ(replay.version, 0);
}

TEST_F(ReplayControllerTest, TimesThatGoBackwardsNeverTurnTheClockBack)
{
    level.Replay().LoadForPlayback(ReplayOf({{500, Action("a")}, {300, Action("b")}, {-20, Action("c")}}));
    ASSERT_EQ(round->Load(level), 0);
    round->Update(2000);
    // The actions run in list order. Stamps 300 and -20 already lie behind the clock when their
    // turn comes, so both run at 500.
    EXPECT_THAT(Lines({"execute "}), ElementsAre("execute a@500", "execute b@500", "execute c@500"));
    EXPECT_FALSE(round->IsReplayPlaybackMode());
    EXPECT_EQ(round->PassedTime(), 2000);
}

TEST_F(ReplayControllerTest, RoundWhoseLoadFailedFeedsNothing)
{
    // The ticker answers 118 in the step after loading, and Load returns that code as its result.
    tickerScript.postLoadAnswers = {118};
    level.Replay().LoadForPlayback(ReplayOf({{50, Action("a")}}));
    ASSERT_EQ(round->Load(level), 118);
    // No stamp is offered although an action is bound at 50, so the update by 100 passes it
    // without running it.
    EXPECT_EQ(round->GetNearestPlaybackActionTimeStamp(), BaseLevelRound::NO_EVENT_TIME_STAMP);
    round->Update(100);
    EXPECT_TRUE(Lines({"execute "}).empty());
}

TEST(BaseReplayTest, TruncateTimeKeepsActionsUpToTheLimit)
{
    struct Case {
        std::vector<int> times;
        int limit;
        std::vector<int> kept;
    };
    // The limit itself is included: 1000 keeps the action at 1000, while 999 drops both actions
    // with that time.
    const Case cases[] = {
        {{400, 1000, 1200}, 1000, {400, 1000}},
        {{400, 1000, 1200}, 100, {}},
        {{400, 1000, 1200}, 1200, {400, 1000, 1200}},
        {{400, 1000, 1000, 1200}, 999, {400}},
        {{}, 10, {}},
    };
    for (const Case& c : cases) {
        CoreTestReplay replay;
        for (const int time : c.times)
            replay.inputActionLogItems.push_back({time, std::make_shared<TestInputAction>("x", true)});
        replay.TruncateTime(c.limit);
        std::vector<int> kept;
        for (const auto& item : replay.inputActionLogItems)
            kept.push_back(item.time);
        EXPECT_EQ(kept, c.kept) << "limit " << c.limit;
    }
}

TEST(BaseLevelReplayTest, BindingModesAndTheRequiredReplay)
{
    BaseLevelReplay binding;
    EXPECT_EQ(binding.Mode(), ReplayMode::Record);
    auto replay = std::make_shared<CoreTestReplay>();
    binding.LoadForPlayback(replay);
    EXPECT_EQ(binding.Mode(), ReplayMode::Playback);
    EXPECT_EQ(binding.ReplayForPlayback(), replay.get());
    binding.LoadForRecord();
    EXPECT_EQ(binding.Mode(), ReplayMode::Record);
    // Going back to recording changes the mode but keeps the replay; it takes Clear to drop it.
    EXPECT_EQ(binding.ReplayForPlayback(), replay.get());
    EXPECT_THROW(binding.LoadForPlayback(nullptr), std::invalid_argument);
    binding.Clear();
    EXPECT_EQ(binding.ReplayForPlayback(), nullptr);
}

} // namespace

} // namespace ReplayControllerTests
