/*
 * Fixes the life cycle of a single Process, using a probe that logs its operations. A process goes
 * from Standby through InProgress to Complete or Aborted, and both ends are final: later finishes
 * and kills are ignored, and another Execute throws. The place of the done callback depends on
 * timing, after cleanup for an instant completion and before it for a later one. Composite
 * processes rely on these orders, so a change here shows up in their logs too.
 */
#include "ProcessProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace ProcessTests {

namespace {

using namespace ProcessTesting;

TEST(Process, InstantCompletionCallsDoneOnceAfterCleanup)
{
    CallLog log;
    ProbeProcess probe(log, "p", true);
    probe.Execute([&] { log.push_back("done"); });

    EXPECT_EQ(probe.CurrentState(), State::Complete);
    // The process ends while Execute is still running, so cleanup comes first and the callback is
    // called last.
    EXPECT_EQ(log, (CallLog{"p.execute", "p.cleanup", "done"}));
}

TEST(Process, InstantCompletionWithSkipFlagCallsNothing)
{
    CallLog log;
    ProbeProcess probe(log, "p", true);
    probe.skipExecutionCallbackIfCompletedInstantly = true;
    probe.Execute([&] { log.push_back("done"); });

    EXPECT_EQ(probe.CurrentState(), State::Complete);
    // The flag suppresses the callback only; cleanup still runs.
    EXPECT_EQ(log, (CallLog{"p.execute", "p.cleanup"}));
}

TEST(Process, LaterCompletionCallsDoneOnceBeforeCleanup)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    probe.skipExecutionCallbackIfCompletedInstantly = true; // only instant completions skip
    probe.RecordKills();
    probe.Execute([&] { log.push_back("done"); });
    EXPECT_EQ(probe.CurrentState(), State::InProgress);

    // This completion comes after Execute has returned, so the callback is called in spite of the
    // skip flag, and ahead of cleanup.
    probe.Finish();
    probe.Finish();
    probe.KillIfIncomplete();

    EXPECT_EQ(probe.CurrentState(), State::Complete);
    // The second completion and the kill do nothing; kill handlers were dropped.
    EXPECT_EQ(log, (CallLog{"p.execute", "done", "p.cleanup"}));
}

TEST(Process, KillFromStandbyRaisesKillHandlersAndCleansUpWithoutProgressionAbort)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    probe.RecordKills();
    probe.KillIfIncomplete();

    EXPECT_EQ(probe.CurrentState(), State::Aborted);
    // There is no p.abort entry because the process had not begun any work that could be broken
    // off.
    EXPECT_EQ(log, (CallLog{"p.kill", "p.cleanup"}));
}

TEST(Process, KillOfRunningProcessAbortsThenRaisesHandlersInOrderThenCleansUp)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    probe.RecordKills(2);
    bool done = false;
    probe.Execute([&] { done = true; });
    probe.KillIfIncomplete();
    probe.KillIfIncomplete();
    probe.Finish(); // late completion of an aborted step is ignored

    EXPECT_EQ(probe.CurrentState(), State::Aborted);
    // The second kill and the late finish add no entries, since the first kill has already made
    // the state final.
    EXPECT_EQ(log, (CallLog{"p.execute", "p.abort", "p.kill", "p.kill2", "p.cleanup"}));
    EXPECT_FALSE(done);
}

TEST(Process, KillHandlersPresentAtTheKillAllRunEvenIfOneRemovesAnother)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    // The first handler captures this handle by reference. It is filled in below, before the kill,
    // so Remove gets the real handle.
    Engine::EventHandle second = 0;
    probe.OnKill.Add([&] {
        log.push_back("first");
        probe.OnKill.Remove(second);
    });
    second = probe.OnKill.Add([&] { log.push_back("second"); });
    probe.KillIfIncomplete();

    // The second handler still runs although it was removed before its turn: the kill goes through
    // the handlers that were there when it began.
    EXPECT_EQ(log, (CallLog{"first", "second", "p.cleanup"}));
}

TEST(Process, CompletingOrKillingANeverStartedProcess)
{
    CallLog log;
    ProbeProcess completed(log, "c");
    completed.RecordKills();
    // Completing straight from Standby is allowed. It cleans up without an execute entry, and the
    // kill after it finds a final state and raises no handler.
    completed.Finish();
    completed.KillIfIncomplete();
    EXPECT_EQ(completed.CurrentState(), State::Complete);
    EXPECT_EQ(log, (CallLog{"c.cleanup"}));
    EXPECT_THROW(completed.Execute(), std::logic_error);
}

TEST(Process, ProgressFollowsTheState)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    EXPECT_EQ(probe.GetProgress(), 0.0f);
    probe.Execute();
    probe.SetRatio(0.25f);
    // This query matters for the abort below, as the process keeps the ratio it last reported.
    EXPECT_EQ(probe.GetProgress(), 0.25f);
    probe.SetRatio(0.75f); // not asked again before the abort
    probe.KillIfIncomplete();
    // After the abort the last reported 0.25 is returned, not the 0.75 set since then.
    EXPECT_EQ(probe.GetProgress(), 0.25f);

    ProbeProcess neverAsked(log, "n");
    neverAsked.Execute();
    neverAsked.KillIfIncomplete();
    // With no query while it ran there is no kept ratio, so the result is 0.
    EXPECT_EQ(neverAsked.GetProgress(), 0.0f);

    ProbeProcess finished(log, "f", true);
    finished.Execute();
    EXPECT_EQ(finished.GetProgress(), 1.0f);
}

TEST(Process, DebugLineOfAFreshProcess)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    EXPECT_EQ(probe.EnumerateDebugInfoTextLines(), (std::vector<std::string>{"Standby > Process \"\""}));
    EXPECT_EQ(probe.GetDebugInfo(), "Standby > Process \"\"");
    probe.Execute();
    EXPECT_EQ(probe.GetDebugInfo(), "InProgress > Process \"\"");
}

TEST(Process, RunsOnlyOnce)
{
    CallLog log;
    ProbeProcess probe(log, "p");
    probe.Execute();
    // The state check comes before any work, so neither refused call leaves an entry in the log.
    EXPECT_THROW(probe.Execute(), std::logic_error);
    probe.KillIfIncomplete();
    EXPECT_THROW(probe.Execute(), std::logic_error);
    EXPECT_EQ(log, (CallLog{"p.execute", "p.abort", "p.cleanup"}));
}

TEST(Process, ExceptionFromPerformExecuteLeavesItRunningWithoutCallback)
{
    // A probe cannot throw from PerformExecute, hence this local type. It also exposes SetComplete
    // through Finish.
    class Throwing final : public Process {
    public:
        void Finish() { SetComplete(); }

    protected:
        void PerformExecute() override { throw std::runtime_error("boom"); }
        void PerformCleanup() override {}
    } throwing;

    bool done = false;
    EXPECT_THROW(throwing.Execute([&] { done = true; }), std::runtime_error);
    // The state had already moved on from Standby when PerformExecute threw, and it is not rolled
    // back.
    EXPECT_EQ(throwing.CurrentState(), State::InProgress);
    // The process can still be finished, but the callback passed to the failed Execute is not
    // called.
    throwing.Finish();
    EXPECT_FALSE(done);
}

// The owner may drop a process from inside the callbacks it raises; the process
// must not touch itself afterwards (AddressSanitizer checks this).
TEST(Process, OwnerMayDestroyTheProcessInsideItsCallbacks)
{
    CallLog log;
    auto later = MakeProbe(log, "later");
    // The callback empties the unique_ptr while Finish is still on the stack, so the call goes
    // through a plain pointer.
    ProbeProcess* raw = later.get();
    later->Execute([&] { later.reset(); });
    raw->Finish();
    EXPECT_EQ(later, nullptr);

    auto killed = MakeProbe(log, "killed");
    // Here the process is destroyed from within its own kill, before the cleanup that would
    // normally follow.
    killed->OnKill.Add([&] { killed.reset(); });
    killed->Execute();
    killed->KillIfIncomplete();
    EXPECT_EQ(killed, nullptr);

    auto instant = MakeProbe(log, "instant", true);
    // An instant completion calls back from inside Execute, so the process is gone before that
    // call returns.
    instant->Execute([&] { instant.reset(); });
    EXPECT_EQ(instant, nullptr);
}

} // namespace

} // namespace ProcessTests
