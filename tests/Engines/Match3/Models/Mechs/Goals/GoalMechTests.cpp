/*
 * Drives the real goal mech through loading, progress reports, completion locks, a forced win and
 * saved state, with fake mechs around it. LoadRound builds a level from goal entries and starts a
 * round; a test then reports progress on behalf of a provider and checks the goals' counts and who
 * was told. Listener, destination and react mech can write to one shared journal, which makes the
 * order of their news visible. Goals split into round goals, which decide the win, and special
 * goals, which belong to another destination mech.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechState.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalTestKit.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace GoalMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::BackupLevelData;
using Norvellan::Match3Core::M3Exception;

constexpr int ROUND = MechId::GOAL;

// Does nothing, since the fake providers record the goals they are asked to mark and never touch
// the marker. MarkerForSearch returns the object itself, so a caller still gets a valid reference.
class NullJetMarker final : public IJetHitCellMarker {
public:
    void MarkHitCell(BoardCell&, int) override {}
    void AddTimeout(int) override {}
    IJetHitCellMarker& MarkerForSearch() override { return *this; }
    void IncrementPriority(int) override {}
    void DecrementPriority(int) override {}
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }
};

class GoalMechTest : public ::testing::Test {
protected:
    // Call it before LoadRound to get the grass sack; otherwise LoadRound makes an engine without
    // it. The flag is captured by value because the factory may run after this method has
    // returned.
    void MakeEngine(bool withGrassSack = false)
    {
        engine = std::make_unique<RulesTestEngine>([withGrassSack] { return GoalTestDescriptors(withGrassSack); });
    }

    // Loads a full 3x3 board plus the given goals and returns the loading code, 0 for success. An
    // existing engine is kept, but the round is replaced, so goals and mechs taken from an earlier
    // round must be fetched again after each call.
    int LoadRound(const std::vector<GoalMechBlockDataV81::GoalData>& entries)
    {
        if (!engine)
            MakeEngine();
        BackupLevelData backup;
        backup.blocks.push_back({"board", BoardRecord(3, 3, AllCells(3, 3))});
        auto goals = std::make_unique<GoalMechBlockDataV81>();
        goals->goals = entries;
        backup.blocks.push_back({"goal", std::move(goals)});
        ImportBackup(level, backup);
        round = std::make_unique<LevelRound>(engine->CreateMechApi());
        return round->Load(level);
    }

    GoalMech& Goals() const { return *round->FindMech<GoalMech>(); }
    // Simple tile, box and grass share one fake class, so the id is needed to tell them apart.
    // Like its neighbours, it needs a loaded round.
    FakeGoalProviderMech& Provider(int mechId) const { return *round->FindMech<FakeGoalProviderMech>(mechId); }
    FakeGoalDestinationMech& Wallpaper() const { return *round->FindMech<FakeGoalDestinationMech>(); }

    std::unique_ptr<RulesTestEngine> engine;
    Level level;
    // Declared last, so it is destroyed before the level and the engine it was made from.
    std::unique_ptr<LevelRound> round;
};

TEST_F(GoalMechTest, LoadSplitsRoundAndSpecialGoalsAndGroupsProvidersByPriority)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 10, 1), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 3, 0, 0, 2),
                         GoalBlockEntry(ROUND, MechId::BOX, 5, 0), GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 7, 2),
                         GoalBlockEntry(ROUND, MechId::GRASS, 4, 0)}),
              0);
    const GoalMech& goals = Goals();
    ASSERT_EQ(goals.RoundGoals().size(), 4u);
    ASSERT_EQ(goals.SpecialGoals().size(), 1u);
    // AllGoals keeps the level's order, and the wallpaper goal was written second. The round goals
    // alone are therefore tile 1, box, tile 2, grass, which gives the indexes used below.
    EXPECT_EQ(goals.AllGoals()[1], goals.SpecialGoals()[0]);
    EXPECT_EQ(goals.SpecialGoals()[0]->DestMech, &Wallpaper());
    EXPECT_EQ(goals.SpecialGoals()[0]->DestSubId, 2);
    EXPECT_EQ(goals.RoundGoals()[0]->DestMech, &Goals());

    // Box (priority 1) first; simple tile and grass (both 2) keep level order.
    const auto& groups = goals.RoundGoalGroupInfos();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].ProvideMech, &Provider(MechId::BOX));
    EXPECT_EQ(groups[1].ProvideMech, &Provider(MechId::SIMPLE_TILE));
    // Both tile goals share one group although the box goal stands between them in the level.
    EXPECT_EQ(groups[1].Goals, (std::vector<Goal*>{goals.RoundGoals()[0], goals.RoundGoals()[2]}));
    EXPECT_EQ(groups[2].ProvideMech, &Provider(MechId::GRASS));
}

TEST_F(GoalMechTest, LoadFaults)
{
    // A fifth round goal fails; special goals are not counted.
    std::vector<GoalMechBlockDataV81::GoalData> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back(GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 1, 0));
    for (int i = 0; i < 4; ++i)
        entries.push_back(GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 1, i + 1));
    EXPECT_EQ(LoadRound(entries), 0);

    // The eleventh entry but only the fifth round goal. The ten before it loaded, so the limit
    // applies to round goals and not to the whole list.
    entries.push_back(GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 1, 6));
    try {
        LoadRound(entries);
        FAIL() << "a fifth round goal loaded";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Too many goals!");
        EXPECT_EQ(fault.SenderTitle(), "m:goal");
    }

    try {
        // GoalTestDescriptors registers no ice mech, so nothing in the round can provide this
        // goal.
        LoadRound({GoalBlockEntry(ROUND, MechId::ICE, 3, 0)});
        FAIL() << "a goal without provider loaded";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Goal provider mech is not found!");
    }
}

TEST_F(GoalMechTest, PostLoadCodes)
{
    struct Case {
        const char* what;
        std::vector<GoalMechBlockDataV81::GoalData> entries;
        int code;
    };
    // A total of 0 is reached at once, so such a goal is refused with a code that tells round from
    // special. The special case has a valid round goal of 2 beside it, so its code can't come from
    // the round check. A collect goal of 0 loads because it ends only when its provider says so.
    const Case cases[] = {
        {"no goals", {}, LevelLoadingResultCode::NO_ROUND_GOALS},
        {"special goals only", {GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 2, 0)}, LevelLoadingResultCode::NO_ROUND_GOALS},
        {"round goal of 0", {GoalBlockEntry(ROUND, MechId::BOX, 0, 0)}, LevelLoadingResultCode::ROUND_GOAL_COMPLETE_ON_START},
        {"special goal of 0",
         {GoalBlockEntry(ROUND, MechId::BOX, 2, 0), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 0, 0)},
         LevelLoadingResultCode::SPECIAL_GOAL_COMPLETE_ON_START},
        {"collect goal of 0", {GoalBlockEntry(ROUND, MechId::BOX, 0, 0, 2)}, 0},
        {"all goal", {GoalBlockEntry(ROUND, MechId::BOX, 3, 0, 1)}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadRound(c.entries), c.code) << c.what;
}

TEST_F(GoalMechTest, PostLoadWaitsForTheGrassSacksLocks)
{
    // A grass goal of 0 would be complete on start, but the sack's lock holds it.
    MakeEngine(true);
    // The fake sack answers NOT_READY on its first pass and adds the lock on its second. The goal
    // mech must hold back its complete-on-start check until then, or this goal of 0 would fail the
    // load.
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::GRASS, 0, 0)}), 0);
    Goal& grass = *Goals().RoundGoals()[0];
    EXPECT_EQ(grass.CompletionLockCount(), 1);
    EXPECT_FALSE(Goals().TestAllRoundGoalsCompleted());
    // Without the lock, 0 of 0 counts as complete straight away, with no progress report needed.
    Goals().RemoveGoalsLock(MechId::GRASS);
    EXPECT_TRUE(Goals().TestAllRoundGoalsCompleted());
}

TEST_F(GoalMechTest, CountGoalsFreezeOnceCompleteAndCollectGoalsWaitForTheProvider)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 5, 1), GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 4, 2, 1),
                         GoalBlockEntry(ROUND, MechId::BOX, 0, 0, 2)}),
              0);
    GoalMech& goals = Goals();
    Goal& red = *goals.RoundGoals()[0];
    Goal& orange = *goals.RoundGoals()[1];
    Goal& boxes = *goals.RoundGoals()[2];
    auto& tiles = Provider(MechId::SIMPLE_TILE);

    // 3 - 1 = 2 of 5: an incomplete goal can lose progress. The next report adds 7 and gives 9, as
    // the count is not cut off at the total.
    goals.TryIncrementGoalCount(tiles, 3, 1);
    goals.TryIncrementGoalCount(tiles, -1, 1);
    EXPECT_EQ(red.Progress.CurrentCount, 2);
    goals.TryIncrementGoalCount(tiles, 7, 1);
    EXPECT_EQ(red.Progress.CurrentCount, 9);
    EXPECT_TRUE(red.IsComplete());
    // Once complete, the goal ignores reports in either direction; otherwise -4 and +1 would leave
    // 6.
    goals.TryIncrementGoalCount(tiles, -4, 1);
    goals.TryIncrementGoalCount(tiles, 1, 1);
    EXPECT_EQ(red.Progress.CurrentCount, 9) << "a completed goal never changes again";

    // All counts like Count; pairs that no goal has are ignored.
    goals.TryIncrementGoalCount(tiles, 4, 2);
    // No goal has sub id 3, and the grass provider has no goals at all, so both reports pass
    // without an error.
    goals.TryIncrementGoalCount(tiles, 4, 3);
    goals.TryIncrementGoalCount(Provider(MechId::GRASS), 4, 2);
    EXPECT_TRUE(orange.IsComplete());
    EXPECT_EQ(orange.Progress.CurrentCount, 4);

    // The level gives this goal a count of 0, which the collect mode replaces with its own total.
    EXPECT_EQ(boxes.Progress.TotalCount, Goal::COLLECT_TOTAL_COUNT);
    goals.TryIncrementGoalCount(Provider(MechId::BOX), 9, 0);
    EXPECT_FALSE(boxes.IsComplete());
    EXPECT_FALSE(goals.TestAllRoundGoalsCompleted());
    boxes.SetCollectionComplete();
    // Unlike a count goal, a finished collection is not frozen: 9 + 1 = 10.
    goals.TryIncrementGoalCount(Provider(MechId::BOX), 1, 0);
    EXPECT_EQ(boxes.Progress.CurrentCount, 10) << "a collection keeps counting";
    EXPECT_TRUE(goals.TestAllRoundGoalsCompleted());
}

// The mech finds a provider's goals through an index made at load: each
// report moves exactly the goals a scan of the round goals, then the special
// goals, picks by provider and sub id, and tells them in the scan's order.
TEST_F(GoalMechTest, ReportsReachTheGoalsAScanOfBothListsPicksInItsOrder)
{
    // Every total is 10, and the busiest pair is reported only twice, so no goal completes and
    // freezes during the loop. Simple tile with sub id 1 matches three goals: one round goal and
    // two wallpaper goals that differ only in their destination sub id.
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 10, 1), GoalBlockEntry(MechId::WALLPAPER, MechId::SIMPLE_TILE, 10, 1),
                         GoalBlockEntry(ROUND, MechId::BOX, 10, 0), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 10, 0),
                         GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 10, 2),
                         GoalBlockEntry(MechId::WALLPAPER, MechId::SIMPLE_TILE, 10, 1, 0, 1),
                         GoalBlockEntry(ROUND, MechId::GRASS, 10, 0)}),
              0);
    GoalMech& goals = Goals();
    GoalJournal journal;
    RecordingGoalListener view(journal);
    // Declared after the view and the journal, so the subscription is destroyed before the objects
    // it leads to.
    Engine::EventSubscription goalsListening = goals.listeners.Subscribe(view);
    Wallpaper().journal = &journal;
    // Includes pairs without a goal, tile 3 and box 1, which must change nothing. The first pair
    // returns at the end, after other lookups have gone through the index.
    const struct {
        int providerId;
        int subId;
    } reports[] = {{MechId::SIMPLE_TILE, 1}, {MechId::SIMPLE_TILE, 2}, {MechId::SIMPLE_TILE, 3}, {MechId::BOX, 0},
                   {MechId::BOX, 1},         {MechId::GRASS, 0},       {MechId::SIMPLE_TILE, 1}};
    for (const auto& report : reports) {
        SCOPED_TRACE(std::to_string(report.providerId) + ":" + std::to_string(report.subId));
        IGoalProvideMech& provider = Provider(report.providerId);
        std::vector<Goal*> scannedRound;
        std::vector<Goal*> scannedSpecial;
        for (Goal* goal : goals.RoundGoals())
            if (goal->ProviderMech == &provider && goal->SubId == report.subId)
                scannedRound.push_back(goal);
        for (Goal* goal : goals.SpecialGoals())
            if (goal->ProviderMech == &provider && goal->SubId == report.subId)
                scannedSpecial.push_back(goal);
        std::vector<int> before;
        // Taken in AllGoals order, so the index i below refers to the same goal before and after
        // the report.
        for (const Goal* goal : goals.AllGoals())
            before.push_back(goal->Progress.CurrentCount);
        journal.clear();
        Wallpaper().changed.clear();

        goals.TryIncrementGoalCount(provider, 1, report.subId);

        const std::vector<Goal*> all = goals.AllGoals();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool scanned = std::find(scannedRound.begin(), scannedRound.end(), all[i]) != scannedRound.end()
                || std::find(scannedSpecial.begin(), scannedSpecial.end(), all[i]) != scannedSpecial.end();
            EXPECT_EQ(all[i]->Progress.CurrentCount, before[i] + (scanned ? 1 : 0)) << "goal " << i;
        }
        // Round goals come first, then special ones, even where a special goal stands earlier in
        // the level. The react mech has no journal in this test, so it adds no lines.
        GoalJournal told;
        for (Goal* goal : scannedRound)
            told.push_back("view " + goal->ToString());
        for (Goal* goal : scannedSpecial)
            told.push_back("destination " + goal->ToString());
        EXPECT_EQ(journal, told);
        // Compares pointers, so the two wallpaper goals with the same provider and sub id are told
        // apart whatever their text says.
        EXPECT_EQ(Wallpaper().changed, scannedSpecial);
    }
}

TEST_F(GoalMechTest, RoundGoalChangesReachTheViewThenTheReactMechsAndSpecialOnesTheirDestinationOnly)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::BOX, 5, 0), GoalBlockEntry(MechId::WALLPAPER, MechId::SIMPLE_TILE, 2, 3)}), 0);
    GoalJournal journal;
    RecordingGoalListener view(journal);
    Engine::EventSubscription goalsListening = Goals().listeners.Subscribe(view);
    round->FindMech<FakeGoalReactMech>()->journal = &journal;

    Goals().TryIncrementGoalCount(Provider(MechId::BOX), 1, 0);
    EXPECT_EQ(journal, (GoalJournal{"view goal(65:0)", "react"}));

    journal.clear();
    Goals().TryIncrementGoalCount(Provider(MechId::SIMPLE_TILE), 1, 3);
    // The wallpaper has no journal here, so an empty journal means that neither the view nor the
    // react mech heard of the special goal. The wallpaper's own list shows the news did arrive.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Wallpaper().changed, (std::vector<Goal*>{Goals().SpecialGoals()[0]}));
    EXPECT_EQ(Goals().EnumerateSpecialGoals(Wallpaper()), Goals().SpecialGoals());
}

TEST_F(GoalMechTest, CompletionLocksHoldAGoalAndTheLastRemovalNotifiesOnce)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::BOX, 2, 0), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 2, 0)}), 0);
    GoalJournal journal;
    RecordingGoalListener view(journal);
    Engine::EventSubscription goalsListening = Goals().listeners.Subscribe(view);
    Goal& goal = *Goals().RoundGoals()[0];
    Goal& special = *Goals().SpecialGoals()[0];

    // Locks are counted, and they apply to the provider's round and special goals alike. Progress
    // still adds up under a lock: the count reaches 2 of 2, but the goal is not complete.
    Goals().AddGoalsLock(MechId::BOX);
    Goals().AddGoalsLock(MechId::BOX);
    Goals().TryIncrementGoalCount(Provider(MechId::BOX), 2, 0);
    EXPECT_EQ(goal.Progress.CurrentCount, 2);
    EXPECT_FALSE(goal.IsComplete());
    EXPECT_FALSE(Goals().TestAllGoalsOfProviderComplete(Provider(MechId::BOX)));

    journal.clear();
    // One of the two locks is left, so nothing is told. Removing the last one completes the goal
    // without new progress, and the view hears of it once.
    Goals().RemoveGoalsLock(MechId::BOX);
    EXPECT_TRUE(journal.empty());
    Goals().RemoveGoalsLock(MechId::BOX);
    EXPECT_EQ(journal, (GoalJournal{"view goal(65:0)"}));
    EXPECT_TRUE(goal.IsComplete());
    EXPECT_TRUE(special.IsComplete());
    EXPECT_TRUE(Goals().TestAllGoalsOfProviderComplete(Provider(MechId::BOX)));
    // A provider without goals counts as complete, so callers need not check for that case first.
    EXPECT_TRUE(Goals().TestAllGoalsOfProviderComplete(Provider(MechId::GRASS))) << "no goals to test";

    try {
        // Adds and removals must pair up; a removal with no lock held throws.
        Goals().RemoveGoalsLock(MechId::BOX);
        FAIL() << "a lock that is not held was removed";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "invalid lock count");
    }
}

TEST_F(GoalMechTest, LastGoalWithOneStepLeft)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::BOX, 3, 0), GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 2, 1)}), 0);
    GoalMech& goals = Goals();
    // The box goal now needs one more step (2 of 3), but the tile goal is still open at 0 of 2, so
    // there is no single last goal.
    goals.TryIncrementGoalCount(Provider(MechId::BOX), 2, 0);
    EXPECT_EQ(goals.TryFindLastGoalWithOneProgressStepLeft(), nullptr) << "two incomplete goals";
    goals.TryIncrementGoalCount(Provider(MechId::SIMPLE_TILE), 2, 1);
    EXPECT_EQ(goals.TryFindLastGoalWithOneProgressStepLeft(), goals.RoundGoals()[0]);
    // Drops the box goal to 1 of 3. It is still the only open goal, but it now needs two steps,
    // and the result goes back to null.
    goals.TryIncrementGoalCount(Provider(MechId::BOX), -1, 0);
    EXPECT_EQ(goals.TryFindLastGoalWithOneProgressStepLeft(), nullptr) << "two steps left";
}

TEST_F(GoalMechTest, JetMarksOnlyIncompleteRoundGoalsInGroupOrder)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 1, 1), GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 3, 2),
                         GoalBlockEntry(ROUND, MechId::BOX, 3, 0), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 3, 0)}),
              0);
    GoalMech& goals = Goals();
    // Completes the first tile goal (1 of 1), so only the second may be marked. The box provider
    // also has a special goal, which must not reach it.
    goals.TryIncrementGoalCount(Provider(MechId::SIMPLE_TILE), 1, 1);
    NullJetMarker marker;
    goals.MarkJetHitCellsForRoundGoals(marker);
    EXPECT_EQ(Provider(MechId::BOX).markedGoals, (std::vector<Goal*>{goals.RoundGoals()[2]}));
    EXPECT_EQ(Provider(MechId::SIMPLE_TILE).markedGoals, (std::vector<Goal*>{goals.RoundGoals()[1]}));
}

TEST_F(GoalMechTest, ForcedWinCompletesRoundGoalsAfterTellingTheView)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::BOX, 3, 0, 2), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 3, 0)}), 0);
    GoalJournal journal;
    RecordingGoalListener view(journal);
    Engine::EventSubscription goalsListening = Goals().listeners.Subscribe(view);
    // The round goal has two obstacles, an unfinished collection and a lock, and the forced win
    // has to get past both.
    Goals().AddGoalsLock(MechId::BOX);
    Goals().ForceAllGoalsCompleteForDebug();
    // The warning comes before the goal's own change, so a view can prepare for it. Adding the
    // lock wrote nothing to the journal.
    EXPECT_EQ(journal, (GoalJournal{"view force", "view goal(65:0)"}));
    EXPECT_TRUE(Goals().TestAllRoundGoalsCompleted()) << "forced past its lock";
    EXPECT_FALSE(Goals().SpecialGoals()[0]->IsComplete());
}

TEST_F(GoalMechTest, StateRestoresCountsLocksAndCollectionsSilently)
{
    ASSERT_EQ(LoadRound({GoalBlockEntry(ROUND, MechId::BOX, 4, 0), GoalBlockEntry(MechId::WALLPAPER, MechId::BOX, 3, 0),
                         GoalBlockEntry(ROUND, MechId::SIMPLE_TILE, 0, 1, 2)}),
              0);
    GoalMech& goals = Goals();
    // Both box goals count to 2, of 4 and of 3, so neither is complete when the state is saved.
    goals.TryIncrementGoalCount(Provider(MechId::BOX), 2, 0);
    goals.AddGoalsLock(MechId::BOX);
    goals.RoundGoals()[1]->SetCollectionComplete();
    auto state = goals.CreateState();
    goals.SaveState(*state);
    const auto& saved = dynamic_cast<const GoalMechState&>(*state);
    ASSERT_EQ(saved.goals.size(), 3u);
    // Saved goals follow the order of AllGoals, not the split lists. Here the order is box,
    // wallpaper, simple tile, so the tile goal is index 2 in the state but index 1 among the round
    // goals.
    EXPECT_EQ(saved.goals[1].progress.currentCount, 2) << "the special goal is second, as in the level";
    EXPECT_EQ(saved.goals[1].completionLockCount, 1);

    // Moves away from the saved state: the lock goes and the count becomes 2 + 5 = 7, which
    // completes the goal. Loading must bring it back to 2 even though a completed goal ignores
    // reports.
    goals.RemoveGoalsLock(MechId::BOX);
    goals.TryIncrementGoalCount(Provider(MechId::BOX), 5, 0);
    GoalJournal journal;
    RecordingGoalListener view(journal);
    Engine::EventSubscription goalsListening = goals.listeners.Subscribe(view);
    // The wallpaper has already recorded the earlier reports. Clearing its list, and subscribing
    // the view only now, leaves LoadState as the sole possible source of news.
    Wallpaper().changed.clear();
    goals.LoadState(*state);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Wallpaper().changed.empty());
    EXPECT_EQ(goals.RoundGoals()[0]->Progress.CurrentCount, 2);
    EXPECT_EQ(goals.RoundGoals()[0]->CompletionLockCount(), 1);
    EXPECT_TRUE(goals.RoundGoals()[1]->CollectionComplete());

    // An empty state does not fit a round with three goals, and loading it throws.
    GoalMechState wrong;
    EXPECT_THROW(goals.LoadState(wrong), M3Exception);
}

} // namespace

} // namespace GoalMechTests
