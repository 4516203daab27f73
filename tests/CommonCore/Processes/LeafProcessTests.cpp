#include "CommonCore/Processes/ProcessFactory.h"

#include "App/AsyncOperation.h"
#include "App/Routine.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "ProcessProbe.h"
#include "Support/JugglerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace LeafProcessTests {

namespace {

using namespace ProcessTesting;
using Norvellan::Core::Juggler;
using Norvellan::Core::ProcessFactory;
using Norvellan::Core::SerialProcess;
using DoneCallback = Process::DoneCallback;

TEST(LeafProcess, SyncKindsCompleteInsideExecuteWithTheirArguments)
{
    std::string calls;
    std::unique_ptr<Process> processes[] = {
        ProcessFactory::CreateEmpty(),
        ProcessFactory::FromSyncAction([&] { calls += "a;"; }),
        ProcessFactory::FromSyncAction([&](int level) { calls += std::to_string(level) + ";"; }, 7),
        ProcessFactory::FromSyncAction([&](std::string text, bool flag) { calls += text + (flag ? "+" : "-") + ";"; },
            std::string("x"), true),
    };
    for (auto& process : processes) {
        EXPECT_EQ(process->CurrentState(), State::Standby);
        int done = 0;
        process->Execute([&] { ++done; });
        EXPECT_EQ(process->CurrentState(), State::Complete);
        EXPECT_EQ(done, 1);
    }
    EXPECT_EQ(calls, "a;7;x+;");
}

TEST(LeafProcess, AsyncActionCompletesWhenItsCallbackIsCalled)
{
    DoneCallback kept;
    auto later = ProcessFactory::FromAsyncAction<int, std::string>(
        [&](int, std::string, DoneCallback done) { kept = std::move(done); }, 1, "two");
    int done = 0;
    later->Execute([&] { ++done; });
    EXPECT_EQ(later->CurrentState(), State::InProgress);
    kept();
    kept(); // a second call finds the process complete and does nothing
    EXPECT_EQ(later->CurrentState(), State::Complete);
    EXPECT_EQ(done, 1);

    auto instant = ProcessFactory::FromAsyncAction<int>([](int, DoneCallback done) { done(); }, 3);
    instant->Execute([&] { ++done; });
    EXPECT_EQ(instant->CurrentState(), State::Complete);
    EXPECT_EQ(done, 2);
}

TEST(LeafProcess, AsyncDoneCallbackAfterAbortOrDestructionDoesNothing)
{
    DoneCallback kept;
    auto process = ProcessFactory::FromAsyncAction([&](DoneCallback done) { kept = std::move(done); });
    bool done = false;
    process->Execute([&] { done = true; });
    process->KillIfIncomplete();
    kept();
    EXPECT_EQ(process->CurrentState(), State::Aborted);
    EXPECT_FALSE(done);

    auto dropped = ProcessFactory::FromAsyncAction([&](DoneCallback done) { kept = std::move(done); });
    dropped->Execute();
    dropped.reset();
    kept(); // work finishing after its process was dropped
}

// The action keeps running after it called its done callback; the completion
// must not have destroyed it (AddressSanitizer checks this).
TEST(LeafProcess, AsyncActionMayGoOnAfterCallingItsCallback)
{
    auto state = std::make_shared<std::string>("captured");
    std::string seen;
    auto process = ProcessFactory::FromAsyncAction([state, &seen](DoneCallback done) {
        done();
        seen = *state;
    });
    state.reset();
    process->Execute();
    EXPECT_EQ(seen, "captured");
    EXPECT_EQ(process->CurrentState(), State::Complete);
}

TEST(LeafProcess, LazyProcessBuildsItsInnerProcessOnlyWhenExecuted)
{
    CallLog log;
    ProbeProcess* inner = nullptr;
    int created = 0;
    auto lazy = ProcessFactory::CreateLazy([&] {
        ++created;
        auto probe = MakeProbe(log, "inner");
        inner = probe.get();
        return probe;
    });
    EXPECT_EQ(created, 0);
    bool done = false;
    lazy->Execute([&] { done = true; });
    ASSERT_EQ(created, 1);

    inner->SetRatio(0.4f);
    EXPECT_FLOAT_EQ(lazy->GetProgress(), 0.4f);
    EXPECT_EQ(lazy->EnumerateDebugInfoTextLines(),
        (std::vector<std::string>{"InProgress > Process \"\"", "    InProgress > Process \"\""}));
    inner->Finish();
    EXPECT_TRUE(done);
    EXPECT_EQ(lazy->CurrentState(), State::Complete);
    EXPECT_EQ(log, (CallLog{"inner.execute", "inner.cleanup"}));
}

TEST(LeafProcess, LazyProcessAbortAbortsItsInnerProcess)
{
    CallLog log;
    auto lazy = ProcessFactory::CreateLazy([&] { return MakeProbe(log, "inner"); });
    lazy->Execute();
    lazy->KillIfIncomplete();
    EXPECT_EQ(log, (CallLog{"inner.execute", "inner.abort", "inner.cleanup"}));

    // An inner process aborted on its own leaves the lazy one waiting.
    ProbeProcess* inner = nullptr;
    auto waiting = ProcessFactory::CreateLazy([&] {
        auto probe = MakeProbe(log, "alone");
        inner = probe.get();
        return probe;
    });
    waiting->Execute();
    inner->KillIfIncomplete();
    EXPECT_EQ(waiting->CurrentState(), State::InProgress);
}

TEST(LeafProcess, LazyProcessAbortedByItsCreationMethodDoesNotRunTheInnerProcess)
{
    CallLog log;
    ProbeProcess* inner = nullptr;
    std::unique_ptr<Process> lazy;
    lazy = ProcessFactory::CreateLazy([&] {
        lazy->KillIfIncomplete();
        auto probe = MakeProbe(log, "inner");
        probe->RecordKills();
        inner = probe.get();
        return probe;
    });
    bool done = false;
    lazy->Execute([&] { done = true; });
    EXPECT_EQ(lazy->CurrentState(), State::Aborted);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->CurrentState(), State::Aborted);
    EXPECT_EQ(log, (CallLog{"inner.kill", "inner.cleanup"}));
    EXPECT_FALSE(done);
}

TEST(LeafProcess, LazyProcessWithInstantInnerAndWithoutOne)
{
    auto lazy = ProcessFactory::CreateLazy([] { return ProcessFactory::CreateEmpty(); });
    int done = 0;
    lazy->Execute([&] { ++done; });
    EXPECT_EQ(lazy->CurrentState(), State::Complete);
    EXPECT_EQ(done, 1);

    auto broken = ProcessFactory::CreateLazy([] { return std::unique_ptr<Process>(); });
    EXPECT_THROW(broken->Execute(), std::invalid_argument);
}

class EngineLeafProcess : public TestSupport::JugglerFixture {};

TEST_F(EngineLeafProcess, AsyncOperationProcessFollowsItsOperation)
{
    auto operation = Engine::AsyncOperation::Create();
    auto process = ProcessFactory::FromAsyncOperation([&] { return operation; });
    bool done = false;
    process->Execute([&] { done = true; });
    EXPECT_EQ(process->CurrentState(), State::InProgress);
    operation->SetProgress(0.3f);
    EXPECT_FLOAT_EQ(process->GetProgress(), 0.3f);

    operation->Finish();
    app->StepFrame(0.02f);
    EXPECT_TRUE(done);
    EXPECT_EQ(process->CurrentState(), State::Complete);
    EXPECT_TRUE(operation->Completed().Empty()); // unsubscribed at cleanup
}

TEST_F(EngineLeafProcess, AsyncOperationAlreadyDoneCompletesInsideExecute)
{
    auto operation = Engine::AsyncOperation::Create();
    operation->Finish();
    app->StepFrame(0.02f);
    ASSERT_TRUE(operation->IsDone());

    auto process = ProcessFactory::FromAsyncOperation([&] { return operation; });
    process->Execute();
    EXPECT_EQ(process->CurrentState(), State::Complete);

    auto broken = ProcessFactory::FromAsyncOperation([] { return std::shared_ptr<Engine::AsyncOperation>(); });
    EXPECT_THROW(broken->Execute(), std::invalid_argument);
}

TEST_F(EngineLeafProcess, AbortedOrDroppedAsyncOperationProcessDoesNotSeeTheCompletion)
{
    auto operation = Engine::AsyncOperation::Create();
    auto aborted = ProcessFactory::FromAsyncOperation([&] { return operation; });
    auto dropped = ProcessFactory::FromAsyncOperation([&] { return operation; });
    bool done = false;
    aborted->Execute([&] { done = true; });
    dropped->Execute([&] { done = true; });
    aborted->KillIfIncomplete();
    dropped.reset();

    operation->Finish();
    app->StepFrame(0.02f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(aborted->CurrentState(), State::Aborted);
    EXPECT_FALSE(done);
}

Engine::Routine CountFrames(int frames, int* counter)
{
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_yield Engine::Wait::NextFrame();
    }
}

TEST_F(EngineLeafProcess, CoroutineProcessCompletesWhenItsRoutineEnds)
{
    int steps = 0;
    auto process = ProcessFactory::FromCoroutine([&] { return CountFrames(2, &steps); });
    bool done = false;
    process->Execute([&] { done = true; });
    EXPECT_EQ(steps, 1); // the first step runs at once
    EXPECT_EQ(process->CurrentState(), State::InProgress);
    app->StepFrame(0.02f);
    EXPECT_EQ(process->CurrentState(), State::InProgress);
    app->StepFrame(0.02f);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done);
    EXPECT_EQ(process->CurrentState(), State::Complete);
}

TEST_F(EngineLeafProcess, CoroutineProcessWhoseRoutineEndsAtOnceCompletesInsideExecute)
{
    int steps = 0;
    SerialProcess serial;
    serial.AddCoroutine([&] { return CountFrames(0, &steps); });
    serial.AddSyncAction([&] { ++steps; });
    serial.Execute();
    EXPECT_EQ(serial.CurrentState(), State::Complete);
    EXPECT_EQ(steps, 1);
}

TEST_F(EngineLeafProcess, AbortingOrDroppingACoroutineProcessStopsItsRoutine)
{
    int steps = 0;
    auto aborted = ProcessFactory::FromCoroutine([&] { return CountFrames(5, &steps); });
    auto dropped = ProcessFactory::FromCoroutine([&] { return CountFrames(5, &steps); });
    bool done = false;
    aborted->Execute([&] { done = true; });
    dropped->Execute([&] { done = true; });
    EXPECT_EQ(steps, 2);
    aborted->KillIfIncomplete();
    dropped.reset();
    app->StepFrames(10, 0.02f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(done);
    EXPECT_EQ(aborted->CurrentState(), State::Aborted);
}

// The routine's first step runs inside Execute, before the process knows the
// routine's handle: it ends the process there, then would go on each frame.
Engine::Routine EndProcessThenCountFrames(std::unique_ptr<Process>* process, bool destroy, int* counter)
{
    if (destroy)
        process->reset();
    else
        (*process)->KillIfIncomplete();
    for (int i = 0; i < 3; ++i) {
        co_yield Engine::Wait::NextFrame();
        ++*counter;
    }
}

TEST_F(EngineLeafProcess, CoroutineProcessEndedByItsRoutinesFirstStepStopsTheRoutine)
{
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"aborted", false}, Case{"dropped", true}}) {
        SCOPED_TRACE(c.name);
        int steps = 0;
        bool done = false;
        std::unique_ptr<Process> process;
        process = ProcessFactory::FromCoroutine([&] { return EndProcessThenCountFrames(&process, c.destroy, &steps); });
        process->Execute([&] { done = true; });
        app->StepFrames(5, 0.02f);
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(done);
        EXPECT_EQ(app->Routines().RunningCount(), 0u);
        if (!c.destroy) {
            EXPECT_EQ(process->CurrentState(), State::Aborted);
        }
    }
}

TEST_F(EngineLeafProcess, CoroutineProcessNeedsARunningDriver)
{
    int steps = 0;
    juggler.reset(); // destroyed: nothing starts, the process waits
    auto afterDriver = ProcessFactory::FromCoroutine([&] { return CountFrames(1, &steps); });
    afterDriver->Execute();
    EXPECT_EQ(afterDriver->CurrentState(), State::InProgress);
    EXPECT_EQ(steps, 0);

    Juggler::ResetForTests(); // not started yet
    juggler = std::make_unique<Juggler>(*app);
    auto beforeStart = ProcessFactory::FromCoroutine([&] { return CountFrames(1, &steps); });
    try {
        beforeStart->Execute();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Juggler is not started yet!");
    }
    EXPECT_EQ(beforeStart->CurrentState(), State::InProgress);
}

} // namespace

} // namespace LeafProcessTests
