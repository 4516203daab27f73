/*
 * Drives a LevelRoundTimeLine on its own: tests set its clock, schedule callables by delay and run
 * the stamps that come due, mostly through RunUntil. Running a stamp takes two steps, first
 * SetPassedTime and then ExecuteNearestTasks. RecordingListener counts the empty and not-empty
 * notices, and the pooled node count is compared before and after to show that nodes come back.
 * The later tests check run order against a stably sorted list of due times, and no-op tasks
 * against queued actions with empty bodies.
 */
#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace LevelRoundTimeLineTests {

namespace {

using Norvellan::Match3Core::LevelRoundTimeLine;
using Norvellan::Match3Core::M3Exception;

// Counts notices instead of keeping a flag, so a notice sent twice for one edge shows up as well
// as a missing one.
struct RecordingListener : LevelRoundTimeLine::IListener {
    int emptyCount = 0;
    int notEmptyCount = 0;
    void OnTimeLineTaskListBecomeEmpty() override { ++emptyCount; }
    void OnTimeLineTaskListBecomeNotEmpty() override { ++notEmptyCount; }
};

struct SnapshotRecord {
    // Starts at a value the clock does not take in these tests, so a refused save can be seen to
    // have written nothing.
    int timeLinePassedTime = -1;
};

// Runs due stamps the way the round does: time moves to the stamp, then its tasks run.
void RunUntil(LevelRoundTimeLine& timeLine, int target)
{
    // The nearest stamp is read again on each turn, so tasks scheduled by a running task are
    // picked up when they fall within the target. On an empty queue the loop ends because
    // NO_TASK_TIME_STAMP lies above the targets used here.
    while (timeLine.GetNearestTaskTimeStamp() <= target) {
        timeLine.SetPassedTime(timeLine.GetNearestTaskTimeStamp());
        timeLine.ExecuteNearestTasks();
    }
    // The last stamp run may lie before the target, and later delays count from the clock, so it
    // has to be moved the rest of the way.
    timeLine.SetPassedTime(target);
}

TEST(LevelRoundTimeLineTests, EqualDueTimesRunInSchedulingOrderAndListenerHearsEachEdgeOnce)
{
    LevelRoundTimeLine timeLine;
    RecordingListener listener;
    timeLine.listener = &listener;
    // A clock that is not at zero shows that delays are relative: 30, 30 and 10 become stamps 130,
    // 130 and 110.
    timeLine.SetPassedTime(100);
    std::vector<std::string> runs;
    timeLine.AddAction(30, [&] { runs.push_back("a@" + std::to_string(timeLine.PassedTime())); });
    timeLine.AddAction(30, [&] { runs.push_back("b@" + std::to_string(timeLine.PassedTime())); });
    timeLine.AddAction(10, [&] { runs.push_back("c@" + std::to_string(timeLine.PassedTime())); });

    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), 110);
    EXPECT_EQ(timeLine.TaskCount(), 3);
    // Three tasks were added but only the first one turned an empty queue into a non-empty one.
    EXPECT_EQ(listener.notEmptyCount, 1);

    RunUntil(timeLine, 200);
    EXPECT_EQ(runs, (std::vector<std::string>{"c@110", "a@130", "b@130"}));
    EXPECT_EQ(listener.notEmptyCount, 1);
    EXPECT_EQ(listener.emptyCount, 1);
    EXPECT_FALSE(timeLine.HasTasks());
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), LevelRoundTimeLine::NO_TASK_TIME_STAMP);
}

TEST(LevelRoundTimeLineTests, DelayOfZeroOrLessRunsInlineWithoutQueueOrNotice)
{
    // INT_MIN makes sure that the sign of the delay is looked at before it is used in any sum with
    // the clock.
    for (int delay : {0, -5, INT_MIN}) {
        LevelRoundTimeLine timeLine;
        RecordingListener listener;
        timeLine.listener = &listener;
        const int pooled = timeLine.PooledTaskNodeCount();
        int runs = 0;
        timeLine.AddAction(delay, [&] { ++runs; });
        EXPECT_EQ(runs, 1) << delay;
        EXPECT_FALSE(timeLine.HasTasks());
        EXPECT_EQ(listener.notEmptyCount + listener.emptyCount, 0);
        // An inline run leaves the pool count unchanged, so it holds on to no node.
        EXPECT_EQ(timeLine.PooledTaskNodeCount(), pooled);
    }
}

TEST(LevelRoundTimeLineTests, ArgumentsAreCapturedWhenScheduled)
{
    LevelRoundTimeLine timeLine;
    std::vector<std::string> runs;
    int value = 1;
    std::string text = "x";
    timeLine.AddAction<int>(5, [&](int v) { runs.push_back("one:" + std::to_string(v)); }, value);
    timeLine.AddAction<int, std::string>(5, [&](int v, std::string s) { runs.push_back("two:" + std::to_string(v) + s); },
                                         value, text);
    // Runs during this call, which is why "now:1" comes first although it was scheduled last.
    timeLine.AddAction<int>(0, [&](int v) { runs.push_back("now:" + std::to_string(v)); }, value);
    // Both variables change while two tasks wait. The tasks must still see 1 and "x", so the
    // arguments are stored by value.
    value = 2;
    text = "y";
    RunUntil(timeLine, 5);
    EXPECT_EQ(runs, (std::vector<std::string>{"now:1", "one:1", "two:1x"}));
}

TEST(LevelRoundTimeLineTests, FollowUpOfTheStampIsNotRunInTheSameCallAndKeepsListenerQuiet)
{
    LevelRoundTimeLine timeLine;
    RecordingListener listener;
    timeLine.listener = &listener;
    std::vector<int> runs;
    timeLine.AddAction(30, [&] {
        runs.push_back(timeLine.PassedTime());
        // Delay 1 counts from the clock at the running stamp, 30, which makes the follow-up due at
        // 31.
        timeLine.AddAction(1, [&] { runs.push_back(timeLine.PassedTime()); });
    });
    timeLine.SetPassedTime(30);
    timeLine.ExecuteNearestTasks();
    EXPECT_EQ(runs, (std::vector<int>{30}));
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), 31);
    // The queue went empty and non-empty inside the stamp: neither is told.
    EXPECT_EQ(listener.emptyCount, 0);
    EXPECT_EQ(listener.notEmptyCount, 1);

    timeLine.SetPassedTime(31);
    timeLine.ExecuteNearestTasks();
    EXPECT_EQ(runs, (std::vector<int>{30, 31}));
    // The empty notice comes only now, when a stamp ends with nothing left behind it.
    EXPECT_EQ(listener.emptyCount, 1);
}

TEST(LevelRoundTimeLineTests, HasTasksStaysTrueWhileTheLastTaskRuns)
{
    LevelRoundTimeLine timeLine;
    bool seenInside = false;
    int countInside = -1;
    // The running task is already out of the queue, so TaskCount is 0 inside it, yet HasTasks
    // stays true until the loop ends. Code that waits for the timeline to come to rest must ask
    // HasTasks and not the count.
    timeLine.AddAction(1, [&] {
        seenInside = timeLine.HasTasks();
        countInside = timeLine.TaskCount();
    });
    RunUntil(timeLine, 1);
    EXPECT_TRUE(seenInside);
    EXPECT_EQ(countInside, 0);
    EXPECT_FALSE(timeLine.HasTasks());
}

TEST(LevelRoundTimeLineTests, ClearDropsTasksUnrunReturnsPooledObjectsAndIsSilent)
{
    LevelRoundTimeLine timeLine;
    RecordingListener listener;
    timeLine.listener = &listener;
    const int nodes = timeLine.PooledTaskNodeCount();
    timeLine.SetPassedTime(50);
    int runs = 0;
    for (int i = 1; i <= 5; ++i)
        timeLine.AddAction(i, [&] { ++runs; });
    timeLine.AddAction<int>(3, [&](int) { ++runs; }, 7);
    // Five plain actions and one with an argument hold one node each, which makes six.
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes - 6);

    timeLine.Clear();
    EXPECT_EQ(runs, 0);
    // Clear also sets the clock back from 50 to 0, so a caller that wants to go on at the same
    // time has to set it again.
    EXPECT_EQ(timeLine.PassedTime(), 0);
    EXPECT_FALSE(timeLine.HasTasks());
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes);
    // The queue did go from six tasks to none, but Clear sends no notice; the listener's owner
    // must not wait for one.
    EXPECT_EQ(listener.emptyCount, 0);
}

TEST(LevelRoundTimeLineTests, PoolsGrowOnDemandAndKeepWhatTheyMade)
{
    LevelRoundTimeLine timeLine;
    // Ten more than the pool size, so the last ten adds need new nodes.
    const int many = LevelRoundTimeLine::TASK_NODE_POOL_SIZE + 10;
    int runs = 0;
    // The delays go from 1 to 7, so running to 10 leaves nothing queued.
    for (int i = 0; i < many; ++i)
        timeLine.AddAction(1 + i % 7, [&] { ++runs; });
    RunUntil(timeLine, 10);
    EXPECT_EQ(runs, many);
    // The extra nodes stay in the pool after use, so its count ends at the highest number of tasks
    // that waited at once.
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), many);
}

TEST(LevelRoundTimeLineTests, SnapshotsAreRefusedWhileTasksAreQueuedOrRunning)
{
    LevelRoundTimeLine timeLine;
    SnapshotRecord record;
    timeLine.SetPassedTime(40);
    timeLine.AddAction(10, [] {});
    try {
        timeLine.SaveState(record);
        FAIL() << "expected a fault";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "operation is not allowed now!");
        EXPECT_EQ(e.Code(), 0);
    }
    EXPECT_EQ(record.timeLinePassedTime, -1);

    bool refusedInside = false;
    // Due at 60, after the task due at 50, so nothing else is queued while it runs. The refusal
    // inside it therefore comes from the running loop and not from waiting tasks.
    timeLine.AddAction(20, [&] {
        try {
            timeLine.SaveState(record);
        } catch (const M3Exception&) {
            refusedInside = true;
        }
    });
    RunUntil(timeLine, 70);
    EXPECT_TRUE(refusedInside);

    timeLine.SaveState(record);
    EXPECT_EQ(record.timeLinePassedTime, 70);
    // A value unlike the current clock of 70 proves that LoadState takes the time from the record.
    record.timeLinePassedTime = 12;
    timeLine.LoadState(record);
    EXPECT_EQ(timeLine.PassedTime(), 12);
}

TEST(LevelRoundTimeLineTests, ThrowingTaskEndsTheLoopWithoutLeavingItMarkedRunning)
{
    LevelRoundTimeLine timeLine;
    RecordingListener listener;
    timeLine.listener = &listener;
    const int nodes = timeLine.PooledTaskNodeCount();
    std::vector<std::string> runs;
    timeLine.AddAction(10, [&] { runs.push_back("a"); throw std::runtime_error("boom"); });
    timeLine.AddAction(10, [&] { runs.push_back("b"); });
    // Both tasks are due at 10, so one call would run them together if the first did not throw.
    timeLine.SetPassedTime(10);
    EXPECT_THROW(timeLine.ExecuteNearestTasks(), std::runtime_error);
    EXPECT_EQ(runs, (std::vector<std::string>{"a"}));
    // The throwing task is gone and back in the pools; b waits for the next loop.
    EXPECT_EQ(timeLine.TaskCount(), 1);
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes - 1);

    // The clock has not moved and b is still due at 10. This call works only if the exception left
    // the loop's running mark reset.
    timeLine.ExecuteNearestTasks();
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(timeLine.HasTasks());
    EXPECT_EQ(listener.emptyCount, 1);

    // The last task throwing leaves nothing running either.
    timeLine.AddAction(5, [] { throw std::runtime_error("again"); });
    timeLine.SetPassedTime(15);
    EXPECT_THROW(timeLine.ExecuteNearestTasks(), std::runtime_error);
    EXPECT_FALSE(timeLine.HasTasks());
}

TEST(LevelRoundTimeLineTests, TaskThatClearsItsTimelineStopsTheLoopSafely)
{
    LevelRoundTimeLine timeLine;
    RecordingListener listener;
    timeLine.listener = &listener;
    const int nodes = timeLine.PooledTaskNodeCount();
    std::vector<std::string> runs;
    // Clear is called from inside the loop that is running this very task. The loop must not go on
    // to b, which was due at the same stamp but has been dropped, nor run the fresh task in this
    // call.
    timeLine.AddAction(10, [&] {
        runs.push_back("a");
        timeLine.Clear();
        // Scheduling again after the clear starts a fresh queue.
        timeLine.AddAction(3, [&] { runs.push_back("fresh"); });
    });
    timeLine.AddAction(10, [&] { runs.push_back("b"); });
    timeLine.AddAction(12, [&] { runs.push_back("c"); });
    timeLine.SetPassedTime(10);
    timeLine.ExecuteNearestTasks();

    EXPECT_EQ(runs, (std::vector<std::string>{"a"}));
    EXPECT_EQ(timeLine.PassedTime(), 0);
    EXPECT_EQ(timeLine.TaskCount(), 1);
    // Clear put the clock at 0, so delay 3 gives stamp 3 and not 13.
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), 3);
    EXPECT_EQ(listener.emptyCount, 0);
    // One notice came with the first AddAction and one with the fresh task, because the silent
    // clear had emptied the queue in between.
    EXPECT_EQ(listener.notEmptyCount, 2);

    RunUntil(timeLine, 3);
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "fresh"}));
    // Besides the nodes of the dropped tasks, the one whose callable called Clear must be back
    // too, and only once.
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes);
}

TEST(LevelRoundTimeLineTests, DueTimePastTheClockRangeIsAFaultNotAWrappedStamp)
{
    LevelRoundTimeLine timeLine;
    const int nodes = timeLine.PooledTaskNodeCount();
    // Leaves room for exactly five more: delay 5 lands on MAX_TIME_STAMP and is accepted, delay 6
    // is one past it.
    timeLine.SetPassedTime(LevelRoundTimeLine::MAX_TIME_STAMP - 5);
    timeLine.AddAction(5, [] {});
    EXPECT_EQ(timeLine.GetNearestTaskTimeStamp(), LevelRoundTimeLine::MAX_TIME_STAMP);
    try {
        timeLine.AddAction(6, [] {});
        FAIL() << "expected a fault";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "task time stamp is out of range!");
    }
    EXPECT_THROW(timeLine.AddAction(INT_MAX, [] {}), M3Exception);
    EXPECT_EQ(timeLine.TaskCount(), 1);
    // Only the accepted task holds a node; the two refused ones leave none missing from the pool.
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes - 1);
}

// Actions keep their callables in pooled storage when small and on the heap
// when not: either way a callable runs once and is destroyed exactly once,
// whether it ran, was dropped unrun or ran at once, and captured arguments
// reach it as scheduled.
TEST(LevelRoundTimeLineTests, CallablesOfEverySizeRunOnceAndAreDestroyedOnce)
{
    LevelRoundTimeLine timeLine;
    // Each live callable holds one copy of this pointer, so use_count minus one is the number of
    // callables not yet destroyed.
    const auto token = std::make_shared<int>(0);
    std::array<int, 64> big{};
    big.back() = 5;
    std::vector<int> runs;
    timeLine.AddAction(1, [token, &runs] { runs.push_back(1); });
    // The captured array makes this closure far larger than the one above, so it covers the other
    // kind of storage. The array argument further down does the same for arguments.
    timeLine.AddAction(1, [token, big, &runs] { runs.push_back(big.back()); });
    timeLine.AddAction(2, [token, big] { static_cast<void>(big); });
    timeLine.AddAction<std::string>(1, [token, &runs](std::string text) { runs.push_back(static_cast<int>(text.size())); },
                                    std::string(40, 'x'));
    timeLine.AddAction<int, std::array<int, 64>>(
        1, [token, &runs](int first, std::array<int, 64> second) { runs.push_back(first + second.back()); }, 10, big);
    auto moveOnly = std::make_unique<int>(7);
    // Capturing a unique_ptr makes the closure move-only, so AddAction must not need a copy of a
    // callable passed as a temporary.
    timeLine.AddAction(0, [token, owned = std::move(moveOnly), &runs] { runs.push_back(*owned); });
    EXPECT_EQ(token.use_count(), 1 + 5) << "the action that ran at once is gone";

    RunUntil(timeLine, 1);
    // 7 ran at once. At stamp 1 come 1, then 5 from the big array, 40 for the string length, and
    // 10 + 5 = 15. The action due at 2 is still waiting and holds the one remaining copy of the
    // token.
    EXPECT_EQ(runs, (std::vector<int>{7, 1, 5, 40, 15}));
    EXPECT_EQ(token.use_count(), 1 + 1) << "actions that ran are gone";
    timeLine.Clear();
    EXPECT_EQ(token.use_count(), 1) << "the dropped action is gone";
    EXPECT_EQ(runs.size(), 5u);
}

// A callable that cannot be copied into its node leaves nothing queued and
// the node back in the pool, so the next task takes it clean.
TEST(LevelRoundTimeLineTests, CallableThatFailsToCopyQueuesNothingAndKeepsItsNode)
{
    // Only the copy constructor throws. A test that passed a temporary would take the move
    // constructor and not reach the failure.
    struct CopyFails {
        CopyFails() = default;
        CopyFails(const CopyFails&) { throw std::runtime_error("copy"); }
        CopyFails(CopyFails&&) noexcept = default;
        void operator()() const {}
    };
    LevelRoundTimeLine timeLine;
    RecordingListener listener;
    timeLine.listener = &listener;
    const int nodes = timeLine.PooledTaskNodeCount();
    // A named const object can only be copied into the node, which forces the throwing path.
    const CopyFails callable;
    EXPECT_THROW(timeLine.AddAction(5, callable), std::runtime_error);
    EXPECT_EQ(timeLine.TaskCount(), 0);
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes);
    // The not-empty notice must come after the callable is stored, or the listener would hear of a
    // task that was never queued.
    EXPECT_EQ(listener.notEmptyCount, 0);

    int runs = 0;
    timeLine.AddAction(5, [&] { ++runs; });
    RunUntil(timeLine, 5);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(timeLine.PooledTaskNodeCount(), nodes);
}

// Tasks go in from whichever end of the queue is nearer their due time; the
// run order must still be due time first, scheduling order among equals,
// whatever the queue held, including tasks scheduled while it runs.
TEST(LevelRoundTimeLineTests, RunOrderIsDueTimeThenSchedulingOrderForAnyMixOfDelays)
{
    struct Scheduled {
        int due;
        int id;
    };
    LevelRoundTimeLine timeLine;
    std::vector<Scheduled> expected;
    std::vector<int> runs;
    int nextId = 0;
    // A fixed seed gives the same delays on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    const auto nextDelay = [&state] {
        // Unsigned arithmetic wraps without undefined behavior, which this generator relies on.
        state = state * 1103515245u + 12345u;
        // Mostly short delays, some long, many equal: the mix a round makes.
        const std::uint32_t r = (state >> 16) % 100;
        // Below 60 the delay is 1 to 8, from 60 to 89 it is 20 to 60 in steps of ten, and above
        // that 500. For example, 17 gives 1 + 1 = 2 and 63 gives 20 + 3 * 10 = 50.
        return r < 60 ? 1 + static_cast<int>(r % 8) : r < 90 ? 20 + static_cast<int>(r % 5) * 10 : 500;
    };
    // A std::function, because the lambda has to call itself by name through the reference it
    // captures.
    std::function<void(int)> schedule = [&](int depth) {
        const int id = nextId++;
        const int delay = nextDelay();
        // Recorded at scheduling time, so the order of this list is the scheduling order,
        // follow-ups included.
        expected.push_back({timeLine.PassedTime() + delay, id});
        // id and depth are captured by value because they are gone once schedule returns, long
        // before the task runs.
        timeLine.AddAction(delay, [&, id, depth] {
            runs.push_back(id);
            if (depth > 0 && id % 3 == 0)
                schedule(depth - 1);
        });
    };
    for (int i = 0; i < 150; ++i)
        schedule(2);
    // Stops part way, with the 500 ms tasks and others still waiting, so the second batch is
    // inserted among older tasks.
    RunUntil(timeLine, 25);
    for (int i = 0; i < 150; ++i)
        schedule(2);
    // A chain has at most three tasks, so the latest possible stamp is 25 + 3 * 500 = 1525 and the
    // queue is sure to drain.
    RunUntil(timeLine, 2000);

    EXPECT_FALSE(timeLine.HasTasks());
    // The sort must be stable and compare only the due time: equal stamps then keep their
    // scheduling order, which is the rule under test.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
    std::vector<int> expectedIds;
    for (const Scheduled& s : expected)
        expectedIds.push_back(s.id);
    EXPECT_EQ(runs, expectedIds);
}

// A no-op task takes no node, and one due no later than a queued task is
// not queued at all, yet what a round reads must be as if an action that does
// nothing had been queued: rest and listener notices at every millisecond,
// and the other tasks run as before. The nearest stamp may only leave out the
// no-ops: it is never earlier than the actions', and both agree on an empty
// queue.
TEST(LevelRoundTimeLineTests, NoOpTasksBehaveAsQueuedActionsThatDoNothing)
{
    struct Schedule {
        int atTime;
        int delay;
        bool noOp;
        // A real task that runs schedules a no-op this far ahead (0: none).
        int chainedNoOpDelay = 0;
    };
    struct Case {
        const char* name;
        std::vector<Schedule> schedules;
        // The loop over time starts at 0, so -1 means the case is not cleared.
        int clearAt = -1;
    };
    // The columns are the time of the call, the delay, whether it is a no-op, and the chained
    // delay. In the second case {2, 8, true} is due at 10, where a real task already waits, while
    // {15, 1, true} is due at 16, before the task at 32. The latest stamp in the table is 46, so
    // 60 steps cover each case to its end.
    const std::vector<Case> cases = {
        {"no-ops alone", {{0, 10, true}, {0, 10, true}, {3, 10, true}, {20, 5, true}}},
        {"no-ops among tasks", {{0, 10, false}, {0, 10, true}, {2, 8, true}, {2, 30, false}, {15, 1, true}}},
        {"a no-op due before a waiting one", {{0, 30, true}, {5, 10, true}, {6, 40, false}}},
        {"no-ops due at one stamp from different times",
         {{0, 12, true}, {4, 8, true}, {4, 8, true}, {6, 6, false}, {6, 6, true}, {7, 2, true}, {12, 3, true}}},
        {"no-ops scheduled by running tasks", {{0, 5, false, 10}, {1, 14, false, 1}, {2, 20, true}}},
        {"a no-op at once", {{0, 0, true}, {0, 7, false}, {4, -3, true}}},
        {"cleared with no-ops waiting", {{0, 10, true}, {0, 20, false}, {2, 30, true}}, 5},
        {"no-ops before, at and after the last task",
         {{0, 20, false}, {1, 5, true}, {1, 19, true}, {2, 18, true}, {3, 17, false}, {4, 25, true}, {5, 21, true}}},
        {"a no-op due with the task that schedules one", {{0, 10, false, 4}, {2, 12, true}, {2, 8, false, 10}}},
        {"a no-op outlasting the tasks that covered others",
         {{0, 6, false}, {1, 3, true}, {2, 9, true}, {3, 2, true}, {9, 1, true}, {9, 2, false}}},
    };
    for (const Case& test : cases) {
        std::string traces[2];
        std::vector<int> nearest[2];
        for (int variant = 0; variant < 2; ++variant) {
            // Variant 0 uses AddNoOpTask and variant 1 queues an empty action in its place;
            // everything else is the same for both.
            const bool useNoOps = variant == 0;
            LevelRoundTimeLine timeLine;
            RecordingListener listener;
            timeLine.listener = &listener;
            std::string& trace = traces[variant];
            const auto addNoOp = [&](int delay) {
                if (useNoOps)
                    timeLine.AddNoOpTask(delay);
                else
                    timeLine.AddAction(delay, [] {});
            };
            for (int time = 0; time <= 60; ++time) {
                // Due tasks run before new ones are added at the same time, so a follow-up
                // scheduled by a running task comes ahead of this step's table entries.
                RunUntil(timeLine, time);
                if (time == test.clearAt) {
                    timeLine.Clear();
                    // Clear takes the clock to 0; without this line the later entries would be due
                    // too early against the loop's time.
                    timeLine.SetPassedTime(time);
                }
                for (const Schedule& schedule : test.schedules) {
                    if (schedule.atTime != time)
                        continue;
                    if (schedule.noOp) {
                        addNoOp(schedule.delay);
                        continue;
                    }
                    // Real tasks are added the same way in both variants and write to the trace,
                    // so a run at a wrong time or in a wrong order shows up as a text difference.
                    timeLine.AddAction(schedule.delay, [&, chained = schedule.chainedNoOpDelay] {
                        trace += "run@" + std::to_string(timeLine.PassedTime()) + " ";
                        if (chained > 0)
                            addNoOp(chained);
                    });
                }
                // One entry per millisecond: the time, + or - for HasTasks, then the counts of
                // not-empty and empty notices. With one no-op waiting at time 0 it reads
                // "0:+/1,0".
                trace += std::to_string(time) + ":" + (timeLine.HasTasks() ? "+" : "-") + "/"
                       + std::to_string(listener.notEmptyCount) + "," + std::to_string(listener.emptyCount) + " ";
                // Kept out of the trace because the variants may differ here. In the last case, at
                // time 1, the empty action due at 4 is the nearest, while the no-op variant may
                // report the real task at 6.
                nearest[variant].push_back(timeLine.GetNearestTaskTimeStamp());
            }
        }
        EXPECT_EQ(traces[0], traces[1]) << test.name;
        for (std::size_t time = 0; time < nearest[0].size(); ++time) {
            EXPECT_GE(nearest[0][time], nearest[1][time]) << test.name << " at " << time;
            EXPECT_EQ(nearest[0][time] == LevelRoundTimeLine::NO_TASK_TIME_STAMP,
                      nearest[1][time] == LevelRoundTimeLine::NO_TASK_TIME_STAMP)
                << test.name << " at " << time;
        }
    }
}

// Inserts find their place from the stamps already queued; stamps that lie a
// multiple of a thousand-odd ms apart, or that come in no order, must still
// run by due time, then in scheduling order. A clock set back while tasks
// wait puts new tasks ahead of them, and a timeline cleared and used again
// remembers nothing of the tasks it dropped.
TEST(LevelRoundTimeLineTests, RunOrderHoldsForStampsFarApartOutOfOrderOrScheduledBehindTheClock)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        int (*delayOf)(int index, std::uint32_t random);
        // Where the clock is set back to, after the first half is scheduled (-1: not).
        int rewindTo = -1;
    };
    // The first case gives 1, 1026 and 2051 for indexes 0 to 2, and the second 7, 2055, 4103 and
    // 6151. Each pass makes at most 360 tasks, so the descending delays stay at 2000 - 5 * 359 =
    // 205 or more. No delay reaches zero, which would run the task inline and break the expected
    // order.
    const std::vector<Case> cases = {
        {"a ring of slots apart", [](int i, std::uint32_t) { return (i % 5) * 1024 + 1 + i % 3; }},
        {"one slot, many stamps", [](int i, std::uint32_t) { return 7 + (i % 4) * 2048; }},
        {"descending", [](int i, std::uint32_t) { return 2000 - 5 * i; }},
        {"wide spread", [](int, std::uint32_t r) { return 1 + static_cast<int>(r % 6000); }},
        {"dense and sparse", [](int i, std::uint32_t r) { return i % 2 ? 1 + static_cast<int>(r % 16) : 1500 + i; }},
        {"behind the clock", [](int i, std::uint32_t r) { return 1 + static_cast<int>(r % 40) + (i % 3) * 1024; }, 3},
    };
    for (const Case& test : cases) {
        struct Scheduled {
            int due;
            int id;
        };
        // Shared by both passes on purpose: the second pass runs on what the first one left behind
        // after Clear.
        LevelRoundTimeLine timeLine;
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<Scheduled> expected;
            std::vector<int> runs;
            // Reset for each pass, so both draw from the same start.
            std::uint32_t state = 777;
            int nextId = 0;
            std::function<void(bool)> schedule = [&](bool followUp) {
                state = state * 1103515245u + 12345u;
                const int id = nextId++;
                const int delay = test.delayOf(id, state >> 8);
                expected.push_back({timeLine.PassedTime() + delay, id});
                // The queued tasks refer to expected, runs and schedule, which live for one pass
                // only. The queue therefore has to be empty, by Clear or by running dry, before
                // the pass ends.
                timeLine.AddAction(delay, [&, id, followUp] {
                    runs.push_back(id);
                    // Only tasks of the two batches with an even id schedule a follow-up, and the
                    // follow-up schedules none, so the chain ends.
                    if (followUp && id % 2 == 0)
                        schedule(false);
                });
            };
            timeLine.SetPassedTime(10);
            for (int i = 0; i < 120; ++i)
                schedule(true);
            // Used by the last case: the first half was scheduled at 10 and is due at 11 or later,
            // while after the step back to 3 a new task can be due at 4, ahead of what already
            // waits.
            if (test.rewindTo >= 0)
                timeLine.SetPassedTime(test.rewindTo);
            for (int i = 0; i < 120; ++i)
                schedule(true);
            if (pass == 0) {
                // Dropped half run: the second pass starts from a cleared timeline.
                RunUntil(timeLine, 1100);
                timeLine.Clear();
                continue;
            }
            // Far past the last stamp: the longest delay is 6151, so a task and its follow-up end
            // by 10 + 2 * 6151 = 12312.
            RunUntil(timeLine, 40000);
            EXPECT_FALSE(timeLine.HasTasks()) << test.name;
            // The due times were computed from the clock at each call, so after a step back some
            // later entries sort before earlier ones; equal stamps stay in scheduling order.
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
            std::vector<int> expectedIds;
            for (const Scheduled& s : expected)
                expectedIds.push_back(s.id);
            EXPECT_EQ(runs, expectedIds) << test.name;
        }
    }
}

} // namespace

} // namespace LevelRoundTimeLineTests
