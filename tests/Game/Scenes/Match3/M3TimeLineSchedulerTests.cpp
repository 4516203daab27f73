/*
 * Checks that M3TimeLineScheduler runs each action in the first Update that reaches its due time.
 * Update takes the total time in seconds, not the length of a frame, and AddAction adds its delay
 * to the last total it was given. Due actions run by stamp, and equal stamps in the order they
 * were added. Scheduling needs an active scheduler, so the fixture activates it before each test.
 */
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace M3TimeLineSchedulerTests {

namespace {

using Norvellan::Game::M3TimeLineScheduler;

class M3TimeLineSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler.Activate(); }

    M3TimeLineScheduler scheduler;
    std::vector<std::string> ran;
};

TEST_F(M3TimeLineSchedulerTest, IsTheInstanceUntilDisposed)
{
    EXPECT_EQ(M3TimeLineScheduler::Instance(), &scheduler);
    // The scheduler object lives on until the fixture ends; what it gives up here is its place as
    // the Instance().
    scheduler.Dispose();
    EXPECT_EQ(M3TimeLineScheduler::Instance(), nullptr);
}

TEST_F(M3TimeLineSchedulerTest, ZeroAndNegativeDelaysRunInsideTheCall)
{
    // With a delay of zero or less the action runs before AddAction returns. No Update is needed
    // and nothing is left pending.
    scheduler.AddAction(0.0, [&] { ran.push_back("zero"); });
    EXPECT_EQ(ran, std::vector<std::string>{"zero"});
    scheduler.AddAction(-1.0, [&] { ran.push_back("negative"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "negative"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(M3TimeLineSchedulerTest, DueTimeCountsFromTheLastUpdateAndRunsInTheFirstFrameReachingIt)
{
    scheduler.Update(1.0);
    // Due at 1.0 + 0.5 = 1.5, so the update at 1.4 is too early and the one at 1.6 is the first to
    // reach it.
    scheduler.AddAction(0.5, [&] { ran.push_back("a"); });
    scheduler.Update(1.4);
    EXPECT_TRUE(ran.empty());
    scheduler.Update(1.6);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(M3TimeLineSchedulerTest, EqualStampsRunFirstInFirstOutAndLaterOnesWait)
{
    scheduler.AddAction(0.3, [&] { ran.push_back("late"); });
    scheduler.AddAction(0.1, [&] { ran.push_back("first"); });
    scheduler.AddAction(0.1, [&] { ran.push_back("second"); });
    scheduler.AddAction(0.2, [&] { ran.push_back("middle"); });
    // A stamp equal to the update's time counts as due, so this reaches 0.1 twice and 0.2, but not
    // 0.3.
    scheduler.Update(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "middle"}));
    scheduler.Update(0.3);
    EXPECT_EQ(ran.back(), "late");
}

TEST_F(M3TimeLineSchedulerTest, ArgumentsAreFixedWhenScheduled)
{
    int value = 1;
    std::string text = "before";
    std::vector<std::string> seen;
    // The arguments are handed to AddAction and not captured, so their values are stored at the
    // call and the changes below do not show. A by-reference capture would see the new values.
    scheduler.AddAction(
        0.1, [&](int number, const std::string& word) { seen.push_back(std::to_string(number) + word); }, value,
        text);
    value = 2;
    text = "after";
    scheduler.Update(0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"1before"});
}

TEST_F(M3TimeLineSchedulerTest, ActionsMayScheduleFurtherActions)
{
    scheduler.AddAction(0.1, [&] {
        ran.push_back("outer");
        // Runs at once, nested inside the outer action, which is why it appears within the same
        // pass.
        scheduler.AddAction(0.0, [&] { ran.push_back("now"); });
        // Counted from this pass's time (0.2 s), not from the task's stamp.
        scheduler.AddAction(0.05, [&] { ran.push_back("next"); });
        scheduler.AddAction(1.0, [&] { ran.push_back("later"); });
    });
    scheduler.Update(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "now"}));
    // The inner action is due at 0.2 + 0.05 = 0.25, so nothing may run yet. Counted from the outer
    // stamp of 0.1 it would have been due at 0.15 and would have run already.
    scheduler.Update(0.24);
    EXPECT_EQ(ran.size(), 2u);
    scheduler.Update(0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "now", "next"}));
    // The one left is "later", due at 1.2.
    EXPECT_EQ(scheduler.PendingCount(), 1u);
}

TEST_F(M3TimeLineSchedulerTest, ClearingDropsPendingActionsAndRefusesNewOnesUntilActivated)
{
    int runs = 0;
    // Moves the clock off 0, so that the reset checked below can be seen.
    scheduler.Update(2.0);
    scheduler.AddAction(0.1, [&] { ++runs; });
    scheduler.ClearAndDeactivate();
    EXPECT_EQ(scheduler.TotalPassedTime(), 0.0);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    // Update is accepted on an inactive scheduler and simply finds nothing to run; AddAction is
    // the call that throws.
    scheduler.Update(10.0);
    EXPECT_EQ(runs, 0);
    try {
        scheduler.AddAction(0.1, [&] { ++runs; });
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "scheduler is not active!");
    }
    scheduler.Activate();
    scheduler.AddAction(0.0, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(M3TimeLineSchedulerTest, MisusedActivationThrows)
{
    // EXPECT_THROW looks at the type alone, so the inner catch compares the message and throws the
    // error on for the outer check.
    EXPECT_THROW(
        {
            try {
                scheduler.Activate();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "already active!");
                throw;
            }
        },
        std::logic_error);
    scheduler.ClearAndDeactivate();
    try {
        scheduler.ClearAndDeactivate();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "already inactive!");
    }
}

TEST_F(M3TimeLineSchedulerTest, NodesAreReusedSoTheWarmPoolDoesNotGrow)
{
    // The pool holds 80 nodes before anything is scheduled, as many as each frame below uses.
    EXPECT_EQ(scheduler.PooledNodeCount(), 80u);
    for (int frame = 1; frame <= 50; ++frame) {
        for (int i = 0; i < 80; ++i)
            scheduler.AddAction(0.001, [] {});
        // Frames are a whole second apart, so the 80 actions, due after 0.001 s, all run here and
        // free their nodes. That sends 4000 actions through the same 80 nodes; one frame's
        // leftovers would make the pool grow.
        scheduler.Update(frame);
    }
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_EQ(scheduler.PooledNodeCount(), 80u);
}

} // namespace

} // namespace M3TimeLineSchedulerTests
