/*
 * Checks that a SerialProcess runs its items one after another, with each completion starting the
 * next item. Items that end at once are worked through inside Execute, while a later completion
 * starts the next item from within the done callback, before the finished item cleans up. An item
 * that was killed sends no completion, so the chain waits. Other tests cover killing the whole
 * chain, adding items while it runs, weighted progress, debug text and destruction from within
 * callbacks.
 */
#include "CommonCore/Processes/SerialProcess.h"

#include "ProcessProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace SerialProcessTests {

namespace {

using namespace ProcessTesting;
using Norvellan::Core::SerialProcess;

TEST(SerialProcess, WithoutItemsCompletesInsideExecute)
{
    SerialProcess serial;
    bool done = false;
    serial.Execute([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(serial.CurrentState(), State::Complete);
    EXPECT_TRUE(serial.IsEmpty());
}

TEST(SerialProcess, TenThousandInstantItemsRunInOrderInsideExecuteWithoutRecursion)
{
    constexpr int COUNT = 10000;
    SerialProcess serial(true, "SerialProcessTests.Instant");
    InstantRun run;
    run.AddTo(serial, COUNT);
    EXPECT_EQ(serial.ItemCount(), COUNT);
    int doneCalls = 0;
    serial.Execute([&] { ++doneCalls; });

    EXPECT_EQ(serial.CurrentState(), State::Complete);
    EXPECT_EQ(doneCalls, 1);
    // Equal stack depth for all items of a kind shows that instant items are run by a loop. One
    // nested call per item would make the stack grow over 10000 items.
    EXPECT_TRUE(run.RanInOrderAtOneDepth(COUNT));
}

TEST(SerialProcess, NextItemStartsInsideTheCompletionOfALaterItemBeforeItsCleanup)
{
    CallLog log;
    SerialProcess serial;
    auto first = MakeProbe(log, "a");
    ProbeProcess& a = *first;
    serial.AddItem(std::move(first));
    serial.AddItem(MakeProbe(log, "b"));
    bool done = false;
    serial.Execute([&] { done = true; });

    EXPECT_EQ(serial.CurrentState(), State::InProgress);
    EXPECT_EQ(log, (CallLog{"a.execute"}));

    // b starts inside a's done callback, so b.execute is logged before a.cleanup.
    a.Finish();
    EXPECT_EQ(log, (CallLog{"a.execute", "b.execute", "a.cleanup"}));
    EXPECT_EQ(serial.CurrentState(), State::InProgress);
    EXPECT_FALSE(done);
}

TEST(SerialProcess, AbortWhileTheSecondOfFourRuns)
{
    CallLog log;
    SerialProcess serial;
    std::vector<ProbeProcess*> probes;
    for (const char* name : {"i1", "i2", "i3", "i4"}) {
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses. Only i1 is instant, so after Execute the chain stands at i2.
        auto probe = MakeProbe(log, name, name == std::string("i1"));
        probe->RecordKills();
        probes.push_back(probe.get());
        serial.AddItem(std::move(probe));
    }
    serial.OnKill.Add([&] { log.push_back("serial.kill"); });
    bool done = false;
    serial.Execute([&] { done = true; });
    log.clear();

    serial.KillIfIncomplete();

    EXPECT_EQ(serial.CurrentState(), State::Aborted);
    // i1 had completed before the kill, so it keeps its state and adds nothing to the log.
    EXPECT_EQ(probes[0]->CurrentState(), State::Complete);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(probes[i]->CurrentState(), State::Aborted);
    // Items in list order (only the running one gets its abort operation), then
    // the serial process's own kill handlers; the items never ran.
    EXPECT_EQ(log, (CallLog{"i2.abort", "i2.kill", "i2.cleanup", "i3.kill", "i3.cleanup", "i4.kill", "i4.cleanup",
                       "serial.kill"}));
    EXPECT_FALSE(done);
    // The abort also lets go of the items, so the pointers in probes must not be used after
    // KillIfIncomplete unless something else keeps the items alive.
    EXPECT_TRUE(serial.IsEmpty());
    // A chain that has ended takes no more items: adding one is a logic error and is not silently
    // ignored.
    EXPECT_THROW(serial.AddItem(MakeProbe(log, "late")), std::logic_error);
}

TEST(SerialProcess, AnAbortedItemLeavesItWaiting)
{
    CallLog log;
    SerialProcess serial;
    auto probe = MakeProbe(log, "a");
    ProbeProcess& a = *probe;
    serial.AddItem(std::move(probe));
    serial.AddItem(MakeProbe(log, "b", true));
    serial.Execute();
    // The kill goes to the item, not to the chain. No done callback follows, so b is never started
    // even though it would complete at once.
    a.KillIfIncomplete();
    EXPECT_EQ(serial.CurrentState(), State::InProgress);
    EXPECT_EQ(log, (CallLog{"a.execute", "a.abort", "a.cleanup"}));
}

TEST(SerialProcess, ItemAppendedByARunningItemRunsAfterTheItemsBeforeIt)
{
    CallLog log;
    SerialProcess serial;
    serial.AddSyncAction([&] {
        log.push_back("first");
        // The new item goes to the end of the list, not directly behind the running one, so
        // "second" still comes before it.
        serial.AddSyncAction([&] { log.push_back("appended"); });
    });
    serial.AddSyncAction([&] { log.push_back("second"); });
    serial.Execute();
    EXPECT_EQ(log, (CallLog{"first", "second", "appended"}));
    EXPECT_EQ(serial.CurrentState(), State::Complete);
}

TEST(SerialProcess, ProgressIsTheWeightedMeanOverTheTotalFrozenAtTheFirstQuery)
{
    CallLog log;
    SerialProcess serial;
    auto first = MakeProbe(log, "a");
    auto second = MakeProbe(log, "b");
    ProbeProcess& a = *first;
    ProbeProcess& b = *second;
    serial.AddItem(std::move(first));
    serial.AddItem(std::move(second));
    // A plain action weighs 0.01 by default and a probe 1, so the total is 1 + 1 + 0.01 = 2.01.
    serial.AddSyncAction([] {});
    serial.Execute();
    a.Finish();
    b.SetRatio(0.5f);

    // a is finished and gives 1, b gives 0.5, and the waiting action nothing yet. The query also
    // fixes the total at 2.01.
    EXPECT_FLOAT_EQ(serial.GetProgress(), (1.0f + 0.5f) / 2.01f);
    // The weight of 5 comes too late to count, so the progress does not fall back when c is added.
    serial.AddItem(MakeProbe(log, "c")).SetWeight(5.0f);
    EXPECT_FLOAT_EQ(serial.GetProgress(), (1.0f + 0.5f) / 2.01f);

    // This starts the plain action, which ends at once, and then c, all before Finish returns.
    b.Finish();
    EXPECT_EQ(serial.CurrentState(), State::InProgress); // waits for c
    // The sum now equals the fixed total, so the progress is already 1 while c is still running.
    EXPECT_FLOAT_EQ(serial.GetProgress(), (1.0f + 1.0f + 0.01f) / 2.01f);
}

TEST(SerialProcess, ProgressWithZeroTotalWeightIsZero)
{
    CallLog log;
    SerialProcess serial;
    // A weight of 0 makes the total 0. Dividing by it would give NaN, so the result has to be a
    // plain 0.
    serial.AddItem(MakeProbe(log, "a")).SetWeight(0.0f);
    serial.Execute();
    EXPECT_EQ(serial.GetProgress(), 0.0f);
}

TEST(SerialProcess, DebugLinesShowOnlyTheRunningItemIndented)
{
    CallLog log;
    SerialProcess outer;
    auto inner = std::make_unique<SerialProcess>();
    inner->AddItem(MakeProbe(log, "deep"));
    outer.AddItem(MakeProbe(log, "done", true));
    outer.AddItem(std::move(inner)).SetDebugTag("inner");
    outer.AddItem(MakeProbe(log, "pending"));
    outer.Execute();

    // Each nesting level indents by four spaces: the outer chain, the inner chain, then the probe
    // in it. The first probe has finished and the last has not started, so neither is listed.
    EXPECT_EQ(outer.EnumerateDebugInfoTextLines(), (std::vector<std::string>{
                                                       "InProgress > Process \"\"",
                                                       "    InProgress > Process \"\"",
                                                       "        InProgress > Process \"\"",
                                                   }));
}

TEST(SerialProcess, OwnerMayDestroyItInsideItsDoneCallback)
{
    CallLog log;
    auto serial = std::make_unique<SerialProcess>();
    auto probe = MakeProbe(log, "a");
    ProbeProcess& a = *probe;
    serial->AddItem(std::move(probe));
    // The callback destroys the chain, and with it the probe whose Finish is still on the stack.
    // Neither may touch its members once the callback returns.
    serial->Execute([&] { serial.reset(); });
    a.Finish();
    EXPECT_EQ(serial, nullptr);
    EXPECT_EQ(log, (CallLog{"a.execute"})); // destroyed before its cleanup could run
}

// The abort runs the kill handlers of the items: one that destroys the chain
// it belongs to ends the abort there.
TEST(SerialProcess, AnItemsKillHandlerMayDestroyTheChainBeingAborted)
{
    CallLog log;
    auto serial = std::make_unique<SerialProcess>();
    auto probe = MakeProbe(log, "a");
    // The handler belongs to an item of the chain it destroys, so the item, the chain and the
    // waiting b all vanish in the middle of the abort.
    probe->OnKill.Add([&] { serial.reset(); });
    serial->AddItem(std::move(probe));
    serial->AddItem(MakeProbe(log, "b"));
    serial->Execute();
    serial->KillIfIncomplete();
    EXPECT_EQ(serial, nullptr);
    // Nothing follows a.abort: a does not reach its cleanup, and b is destroyed without being
    // killed first.
    EXPECT_EQ(log, (CallLog{"a.execute", "a.abort"}));
}

} // namespace

} // namespace SerialProcessTests
