/*
 * Drives a ParallelProcess by hand through probes that write each call into a shared CallLog, so
 * the expected logs fix both what happens and in which order. Execute starts items in list order
 * up to the active limit. When a probe finishes, its done callback runs inside the parallel
 * process, which there starts waiting items or completes itself, and only then does the probe
 * clean up. The remaining tests cover kills, an item ending while the start loop still runs,
 * progress weights and debug text.
 */
#include "CommonCore/Processes/ParallelProcess.h"

#include "ProcessProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ParallelProcessTests {

namespace {

using namespace ProcessTesting;
using Norvellan::Core::ParallelProcess;

// Adds probes named n1..nCount and returns them.
std::vector<ProbeProcess*> AddProbes(ParallelProcess& parallel, CallLog& log, int count)
{
    std::vector<ProbeProcess*> probes;
    for (int i = 1; i <= count; ++i) {
        auto probe = MakeProbe(log, "n" + std::to_string(i));
        // The plain pointer is taken before the move, since ownership passes to the parallel
        // process. It is valid only while that process keeps the item.
        probes.push_back(probe.get());
        parallel.AddItem(std::move(probe));
    }
    return probes;
}

TEST(ParallelProcess, WithoutItemsCompletesInsideExecute)
{
    ParallelProcess parallel;
    bool done = false;
    parallel.Execute([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(parallel.CurrentState(), State::Complete);
}

TEST(ParallelProcess, TenThousandInstantItemsStartInOrderInsideExecuteWithoutRecursion)
{
    constexpr int COUNT = 10000;
    ParallelProcess parallel(true, "ParallelProcessTests.Instant");
    // The queued actions hold a pointer to run, so it has to outlive Execute.
    InstantRun run;
    run.AddTo(parallel, COUNT);
    int doneCalls = 0;
    parallel.Execute([&] { ++doneCalls; });

    EXPECT_EQ(parallel.CurrentState(), State::Complete);
    EXPECT_EQ(doneCalls, 1);
    // Even indexes are plain actions and odd ones asynchronous, 5000 of each here. A zero depth
    // spread within each kind shows that the stack does not grow from item to item.
    EXPECT_TRUE(run.RanInOrderAtOneDepth(COUNT));
}

TEST(ParallelProcess, StartsAllItemsAtOnceAndCompletesWithTheLastToFinish)
{
    CallLog log;
    ParallelProcess parallel;
    auto probes = AddProbes(parallel, log, 3);
    parallel.Execute([&] { log.push_back("done"); });
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.execute", "n3.execute"}));

    // The items finish in the order n2, n3, n1, so completion cannot hang on the last item of the
    // list: it needs all three to be done.
    probes[1]->Finish();
    probes[2]->Finish();
    EXPECT_EQ(parallel.CurrentState(), State::InProgress);
    probes[0]->Finish();
    EXPECT_EQ(parallel.CurrentState(), State::Complete);
    // Completion inside the last finisher's done callback, before its cleanup.
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.execute", "n3.execute", "n2.cleanup", "n3.cleanup", "done", "n1.cleanup"}));
}

TEST(ParallelProcess, LimitOfTwoStartsTheNextItemsInsideCompletions)
{
    CallLog log;
    ParallelProcess parallel;
    parallel.SetMaxActiveItemCount(2);
    auto probes = AddProbes(parallel, log, 4);
    parallel.Execute();
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.execute"}));

    // Finishing n1 frees one of the two places. The parallel process fills it from within n1's
    // done callback, which is why n3.execute comes before n1.cleanup.
    probes[0]->Finish();
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.execute", "n3.execute", "n1.cleanup"}));
    probes[1]->Finish();
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.execute", "n3.execute", "n1.cleanup", "n4.execute", "n2.cleanup"}));
    // Nothing is left to start after n4, so these two finishes only bring the number of running
    // items down to zero.
    probes[3]->Finish();
    probes[2]->Finish();
    EXPECT_EQ(parallel.CurrentState(), State::Complete);
}

TEST(ParallelProcess, InvalidLimitThrowsAndKeepsTheLimit)
{
    CallLog log;
    ParallelProcess parallel;
    // A valid limit of 1 is set first, so that a rejected value that still got stored would show
    // up later in the number of started items.
    parallel.SetMaxActiveItemCount(1);
    for (int invalid : {0, -3}) {
        try {
            parallel.SetMaxActiveItemCount(invalid);
            // ADD_FAILURE does not leave the test, so the second value is tried even if the first
            // was wrongly accepted.
            ADD_FAILURE() << "no exception for " << invalid;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "invalid maxActiveItemCount!");
        }
    }
    AddProbes(parallel, log, 2);
    parallel.Execute();
    // With two items and the limit still at 1, only n1 may start.
    EXPECT_EQ(log, (CallLog{"n1.execute"}));
}

TEST(ParallelProcess, AbortKillsRunningItemsWithTheirAbortAndMarksTheRestAborted)
{
    CallLog log;
    ParallelProcess parallel;
    parallel.SetMaxActiveItemCount(2);
    auto probes = AddProbes(parallel, log, 3);
    for (ProbeProcess* probe : probes)
        probe->RecordKills();
    bool done = false;
    parallel.Execute([&] { done = true; });
    // Drops the execute entries, so that the log below holds nothing but the effects of the kill.
    log.clear();
    parallel.KillIfIncomplete();

    // n1 and n2 were running and get their abort operation first. n3 was held back by the limit of
    // 2, so it has no abort entry but still raises its kill handler and cleans up.
    EXPECT_EQ(log, (CallLog{"n1.abort", "n1.kill", "n1.cleanup", "n2.abort", "n2.kill", "n2.cleanup", "n3.kill", "n3.cleanup"}));
    for (ProbeProcess* probe : probes)
        EXPECT_EQ(probe->CurrentState(), State::Aborted);
    // An aborted parallel process does not call the callback given to Execute.
    EXPECT_FALSE(done);
}

TEST(ParallelProcess, ItemAbortedWhileStartingStopsTheStartLoopUntilAnotherCompletes)
{
    CallLog log;
    ParallelProcess parallel;
    auto first = MakeProbe(log, "n1");
    ProbeProcess& n1 = *first;
    parallel.AddItem(std::move(first));
    // The action reads this pointer by reference when it runs, which is during Execute. By then
    // the assignment below has filled it in, so the null is never used.
    Norvellan::Core::Process* selfKilling = nullptr;
    selfKilling = &parallel.AddAsyncAction([&](ParallelProcess::DoneCallback) {
        log.push_back("n2.selfKill");
        // The item kills itself inside its own start and ignores its done callback, so the
        // parallel process gets no completion from it.
        selfKilling->KillIfIncomplete();
    }).Process();
    parallel.AddItem(MakeProbe(log, "n3", true));
    parallel.Execute();
    // No limit was set, yet n3 has not started: the aborted item ended the start loop early.
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.selfKill"}));

    // The aborted item no longer counts as active, so the rest run and the
    // parallel process completes.
    n1.Finish();
    // n3 starts within n1's completion and is instant, so both of its entries land before
    // n1.cleanup.
    EXPECT_EQ(log, (CallLog{"n1.execute", "n2.selfKill", "n3.execute", "n3.cleanup", "n1.cleanup"}));
    EXPECT_EQ(parallel.CurrentState(), State::Complete);
}

TEST(ParallelProcess, ARunningItemAbortedLaterKeepsItInProgress)
{
    CallLog log;
    ParallelProcess parallel;
    auto probes = AddProbes(parallel, log, 2);
    parallel.Execute();
    // A kill does not call the item's done callback. The parallel process therefore never learns
    // that n1 ended, and n2 finishing is not enough to complete it.
    probes[0]->KillIfIncomplete();
    probes[1]->Finish();
    EXPECT_EQ(parallel.CurrentState(), State::InProgress);
}

TEST(ParallelProcess, AnItemFinishingAnotherDuringTheStartLoopCompletesItOnce)
{
    CallLog log;
    ParallelProcess parallel;
    auto first = MakeProbe(log, "n1");
    ProbeProcess& n1 = *first;
    parallel.AddItem(std::move(first));
    // This action finishes n1 while the start loop is still at the second item, so n1's completion
    // re-enters the parallel process in the middle of the loop.
    parallel.AddSyncAction([&] { n1.Finish(); });
    parallel.AddItem(MakeProbe(log, "n3", true));
    int doneCalls = 0;
    parallel.Execute([&] { ++doneCalls; });
    EXPECT_EQ(parallel.CurrentState(), State::Complete);
    EXPECT_EQ(doneCalls, 1);
    // n3 is started once, from inside n1's completion and so before n1.cleanup. The outer loop
    // must not start it a second time when it resumes.
    EXPECT_EQ(log, (CallLog{"n1.execute", "n3.execute", "n3.cleanup", "n1.cleanup"}));
}

TEST(ParallelProcess, ProgressIsTheWeightedMeanOverTheTotalFrozenAtTheFirstQuery)
{
    CallLog log;
    ParallelProcess parallel;
    auto probes = AddProbes(parallel, log, 3);
    parallel.Execute();
    probes[0]->Finish();
    probes[1]->SetRatio(0.5f);
    // Each probe weighs 1: n1 is finished and gives 1, n2 gives 0.5 and n3 gives 0, so 1.5 of a
    // total of 3. This query also fixes the total.
    EXPECT_FLOAT_EQ(parallel.GetProgress(), 1.5f / 3.0f);
    parallel.AddItem(MakeProbe(log, "late")).SetWeight(7.0f);
    probes[2]->SetRatio(0.25f);
    // The late item's weight of 7 does not enter the total, which stays 3, and its own ratio is 0.
    // The sum is 1 + 0.5 + 0.25 = 1.75.
    EXPECT_FLOAT_EQ(parallel.GetProgress(), 1.75f / 3.0f);
}

TEST(ParallelProcess, DebugLinesListEveryRunningItem)
{
    CallLog log;
    ParallelProcess parallel;
    auto probes = AddProbes(parallel, log, 3);
    parallel.Execute();
    probes[1]->Finish();
    // The first line is the parallel process itself. n1 and n3 follow, indented by four spaces,
    // while the finished n2 is left out.
    EXPECT_EQ(parallel.EnumerateDebugInfoTextLines(), (std::vector<std::string>{
                                                          "InProgress > Process \"\"",
                                                          "    InProgress > Process \"\"",
                                                          "    InProgress > Process \"\"",
                                                      }));
}

} // namespace

} // namespace ParallelProcessTests
