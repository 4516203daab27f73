/*
 * Steps an App frame by frame and checks what Juggler calls and in which order: update handlers,
 * then animate handlers with scaled time, then actions queued for the main thread. Handler
 * implements the handler interfaces in one object and writes its calls to a shared log; its
 * onUpdate hook lets a test change registrations in the middle of a pass. Most tests use a fixture
 * whose Juggler is already started. The lifecycle tests build their own and call ResetForTests
 * first, because registrations and driver state are static.
 */
#include "CommonCore/Juggler/IAnimateHandler.h"
#include "CommonCore/Juggler/IFocusHandler.h"
#include "CommonCore/Juggler/ILateUpdateHandler.h"
#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IQuitHandler.h"
#include "CommonCore/Juggler/IUpdateHandler.h"
#include "CommonCore/Juggler/Juggler.h"

#include "App/App.h"
#include "App/Routine.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace JugglerTests {

namespace {

using Norvellan::Core::Juggler;
using Log_ = std::vector<std::string>;

// One object for every handler kind; records its calls as "<name>:<call>".
struct Handler final : Norvellan::Core::IUpdateHandler,
                       Norvellan::Core::IAnimateHandler,
                       Norvellan::Core::ILateUpdateHandler,
                       Norvellan::Core::IPauseHandler,
                       Norvellan::Core::IFocusHandler,
                       Norvellan::Core::IQuitHandler {
    Handler(Log_& log, std::string name) : log(&log), name(std::move(name)) {}

    void Update() override
    {
        // Logged before the hook runs, so the call is on record even when the hook throws.
        log->push_back(name + ":update");
        if (onUpdate)
            onUpdate();
    }
    // std::to_string writes six decimals, so 0.25 becomes "0.250000" and the first four characters
    // give "0.25".
    void AdvanceTime(float dt) override { log->push_back(name + ":animate " + std::to_string(dt).substr(0, 4)); }
    void LateUpdate() override { log->push_back(name + ":late"); }
    void OnApplicationPause(bool p) override { log->push_back(name + (p ? ":pause" : ":resume")); }
    void OnApplicationFocus(bool f) override { log->push_back(name + (f ? ":focus" : ":blur")); }
    void OnApplicationQuit() override { log->push_back(name + ":quit"); }

    // The log is borrowed, not owned, and has to outlive the handler.
    Log_* log;
    std::string name;
    std::function<void()> onUpdate;
};

class JugglerTest : public TestSupport::JugglerFixture {
protected:
    Log_ log;
    Handler a{log, "a"}, b{log, "b"}, c{log, "c"};

    Log_ Frame(float dt = 0.25f)
    {
        // Clearing first means the result covers this frame alone; entries written between frames
        // are dropped too.
        log.clear();
        app->StepFrame(dt);
        return log;
    }
};

TEST_F(JugglerTest, HandlersRemovingThemselvesOrTheNextOneDuringAPass)
{
    Juggler::AddUpdateHandler(&a);
    Juggler::AddUpdateHandler(&b);
    Juggler::AddUpdateHandler(&c);

    // When a leaves the list during its own call, b moves into its place; the pass must still call
    // b and not step over it.
    a.onUpdate = [&] { Juggler::RemoveUpdateHandler(&a); };
    EXPECT_EQ(Frame(), (Log_{"a:update", "b:update", "c:update"}));
    EXPECT_EQ(Frame(), (Log_{"b:update", "c:update"}));

    // A handler removed before its turn is no longer called, even though it was registered when
    // the pass began.
    b.onUpdate = [&] { Juggler::RemoveUpdateHandler(&c); }; // c is due next
    EXPECT_EQ(Frame(), (Log_{"b:update"}));
    EXPECT_EQ(Frame(), (Log_{"b:update"}));
}

TEST_F(JugglerTest, HandlersAddedDuringAPassStartWithTheNextPass)
{
    Juggler::AddUpdateHandler(&a);
    Juggler::AddUpdateHandler(&b);
    // Added mid-pass (parked) and by the last handler (appended at once):
    // neither is called in this pass, both next frame after the earlier ones.
    a.onUpdate = [&] {
        Juggler::AddUpdateHandler(&c);
        a.onUpdate = nullptr;
    };
    Handler d(log, "d");
    b.onUpdate = [&] {
        Juggler::AddUpdateHandler(&d);
        b.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Log_{"a:update", "b:update"}));
    // The order is that of registration: c comes before d although c was parked and d appended at
    // once.
    EXPECT_EQ(Frame(), (Log_{"a:update", "b:update", "c:update", "d:update"}));
}

TEST_F(JugglerTest, AnimateHandlerAddedByUpdateHandlerRunsThisFrameWithScaledDelta)
{
    Juggler::AddUpdateHandler(&a);
    Juggler::AddLateUpdateHandler(&c);
    // The animate pass has not begun while update handlers run, so b still gets its call in this
    // frame. It receives 0.5 s times the scale of 0.5, which is 0.25.
    a.onUpdate = [&] {
        Juggler::AddAnimateHandler(&b);
        a.onUpdate = nullptr;
    };
    app->SetTimeScale(0.5f);
    EXPECT_EQ(Frame(0.5f), (Log_{"a:update", "b:animate 0.25", "c:late"}));
}

TEST_F(JugglerTest, DuplicateRegistrationsAndRemovals)
{
    Juggler::AddUpdateHandler(&a);
    Juggler::AddUpdateHandler(&b);
    // Duplicates are kept, so a is called twice per frame. One removal takes out the first entry
    // alone, turning a, b, a into b, a.
    Juggler::AddUpdateHandler(&a);
    EXPECT_EQ(Frame(), (Log_{"a:update", "b:update", "a:update"}));
    Juggler::RemoveUpdateHandler(&a);
    // Removing a handler that was not registered has no effect.
    Juggler::RemoveUpdateHandler(&c); // never added
    EXPECT_EQ(Frame(), (Log_{"b:update", "a:update"}));
}

TEST_F(JugglerTest, ApplicationEventsReachTheirHandlers)
{
    Juggler::AddPauseHandler(&a);
    Juggler::AddFocusHandler(&b);
    Juggler::AddQuitHandler(&c);
    // The events go out from these calls directly; no frame is stepped in this test.
    app->SetPaused(true);
    app->SetPaused(false);
    app->SetFocused(false);
    app->Quit();
    EXPECT_EQ(log, (Log_{"a:pause", "a:resume", "b:blur", "c:quit"}));
}

TEST_F(JugglerTest, FailingUpdateHandlerSkipsAnimateAndDrainForThatFrameOnly)
{
    TestSupport::LogCapture capture;
    Juggler::AddUpdateHandler(&a);
    Juggler::AddUpdateHandler(&b);
    Juggler::AddAnimateHandler(&c);
    Juggler::EnqueueInMainThread([&] { log.push_back("drained"); });
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        throw std::runtime_error("handler failed");
    };
    // The exception ends the rest of the update block: b, the animate handler and the queue are
    // not reached in this frame.
    EXPECT_EQ(Frame(), (Log_{"a:update"}));
    // The exception does not leave StepFrame; its message appears once in the log.
    EXPECT_EQ(capture.Messages, (Log_{"handler failed"}));

    // The failed block still counts as mid-pass: this one waits for its next
    // pass, behind those registered earlier.
    Handler d(log, "d");
    Juggler::AddUpdateHandler(&d);
    // The action queued before the failure was not lost, and runs one frame late.
    EXPECT_EQ(Frame(), (Log_{"a:update", "b:update", "d:update", "c:animate 0.25", "drained"}));
}

TEST_F(JugglerTest, InvokeAfterWaitFrameCountsEndsOfFrame)
{
    Juggler::AddLateUpdateHandler(&a);
    app->StepFrame(0.25f);
    // A negative count runs the action inside the call itself, without waiting for an end of
    // frame.
    Juggler::InvokeAfterWaitFrame([&] { log.push_back("at once"); }, -1);
    // StepFrame was called directly and not through Frame, so the late update from before the call
    // is still in the log.
    EXPECT_EQ(log, (Log_{"a:late", "at once"}));

    struct Caller final : Norvellan::Core::IUpdateHandler {
        Log_* log;
        bool done = false;
        void Update() override
        {
            // std::exchange returns the old value and sets the flag, so the two calls are
            // requested in the first update only.
            if (std::exchange(done, true))
                return;
            // Requested during an update pass, a count of 0 means the end of this same frame,
            // after the late updates; a count of 1 means the end of the next one.
            Juggler::InvokeAfterWaitFrame([l = log] { l->push_back("zero"); }, 0);
            Juggler::InvokeAfterWaitFrame([l = log] { l->push_back("one"); }, 1);
        }
    } caller;
    caller.log = &log;
    Juggler::AddUpdateHandler(&caller);
    EXPECT_EQ(Frame(), (Log_{"a:late", "zero"}));
    EXPECT_EQ(Frame(), (Log_{"a:late", "one"}));
    EXPECT_EQ(Frame(), (Log_{"a:late"}));
}

TEST_F(JugglerTest, DelayedCallsWaitScaledSecondsOrFramesAndCopyArguments)
{
    app->SetTimeScale(0.5f);
    int value = 1;
    std::vector<std::string> calls;
    // A float delay counts seconds of game time. At 0.125 s per step, 0.25 s is reached on the
    // second step and 0.5 s on the fourth.
    Juggler::Invoke(0.25f, [&] { calls.push_back("plain"); });
    Juggler::Invoke(0.5f, [&](int v, const std::string& s) { calls.push_back(s + std::to_string(v)); }, value,
        std::string("args "));
    value = 2; // the call got a copy
    Engine::RoutineHost host(app->Routines());
    // With a host and an integer, the delay counts frames: 0 runs inside the call, before a step
    // is taken, and 2 runs in the second step.
    Juggler::Invoke(host, 0, [&] { calls.push_back("frames 0"); });
    Juggler::Invoke(host, 2, [&] { calls.push_back("frames 2"); });
    EXPECT_EQ(calls, (Log_{"frames 0"}));

    std::vector<Log_> frames;
    for (int i = 0; i < 4; ++i) {
        calls.clear();
        app->StepFrame(0.25f); // 0.125 s of game time
        frames.push_back(calls);
    }
    EXPECT_EQ(frames, (std::vector<Log_>{{}, {"plain", "frames 2"}, {}, {"args 1"}}));
}

TEST_F(JugglerTest, CoroutinesStartAtOnceAndStopByHandleOrObject)
{
    int steps = 0;
    // The pointer is a parameter and not a capture, because a coroutine copies its parameters into
    // its own frame, while captures stay in the lambda object.
    auto counter = [](int* n) -> Engine::Routine {
        for (;;) {
            ++*n;
            co_yield Engine::Wait::NextFrame();
        }
    };
    Engine::RoutineHandle handle = Juggler::StartCoroutine(counter(&steps));
    EXPECT_TRUE(handle);
    // StartCoroutine runs the body up to its first co_yield, so one step is counted before the
    // first frame.
    EXPECT_EQ(steps, 1);
    app->StepFrame(0.25f);
    Juggler::StopCoroutine(handle);
    app->StepFrame(0.25f);
    // One step at the start and one in the frame before the stop make 2; the frame after the stop
    // adds none.
    EXPECT_EQ(steps, 2);

    int other = 0;
    Engine::RoutinePtr routine = counter(&other);
    Juggler::StartCoroutine(routine);
    // Stopped through the routine object before a frame has passed, so the count stays at the 1
    // from the start.
    Juggler::StopCoroutine(routine);
    app->StepFrame(0.25f);
    EXPECT_EQ(other, 1);
}

TEST_F(JugglerTest, MainThreadQueueDrainOrder)
{
    Juggler::AddUpdateHandler(&a);
    // Enqueued on the main thread before this frame's drain: runs this frame.
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        Juggler::EnqueueInMainThread([&] {
            log.push_back("first");
            // Enqueued by a drained action on the main thread: same drain.
            Juggler::EnqueueInMainThread([&] { log.push_back("nested"); });
            // Enqueued by another thread during the drain: next frame. The
            // drained action waits for that thread, which must not deadlock.
            std::thread worker([&] { Juggler::EnqueueInMainThread([&] { log.push_back("from worker"); }); });
            // The join can return only if EnqueueInMainThread completes on the worker while the
            // drain is still inside this action.
            worker.join();
        });
        Juggler::EnqueueInMainThread([&] { log.push_back("second"); });
    };
    // "nested" joins the end of the queue, behind "second", which was already waiting when the
    // drain began.
    EXPECT_EQ(Frame(), (Log_{"a:update", "first", "second", "nested"}));
    EXPECT_EQ(Frame(), (Log_{"a:update", "from worker"}));
}

TEST_F(JugglerTest, FailingDrainedActionLeavesTheRestForTheNextFrame)
{
    TestSupport::LogCapture capture;
    Juggler::EnqueueInMainThread([&] { log.push_back("one"); });
    Juggler::EnqueueInMainThread([&] { throw std::runtime_error("action failed"); });
    Juggler::EnqueueInMainThread([&] { log.push_back("three"); });
    // The exception stops the drain. The failed action has already left the queue, so the next
    // frame runs "three" without repeating the error.
    EXPECT_EQ(Frame(), (Log_{"one"}));
    EXPECT_EQ(capture.Messages, (Log_{"action failed"}));
    EXPECT_EQ(Frame(), (Log_{"three"}));
}

TEST_F(JugglerTest, SecondDriverIsRefused)
{
    try {
        // The constructor throws, so no second object comes into being and the first stays the
        // registered instance.
        Juggler second(*app);
        FAIL() << "a second driver was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There must be only one Juggler!");
    }
    EXPECT_EQ(Juggler::Instance(), juggler.get());
}

TEST_F(JugglerTest, DestroyedDriverEndsItsRoutinesAndIgnoresLaterCalls)
{
    int calls = 0;
    Juggler::Invoke(0.25f, [&] { ++calls; });
    Juggler::AddUpdateHandler(&a);
    juggler.reset();
    EXPECT_TRUE(Juggler::IsDestroyed());
    // Two frames of 0.25 s pass the time at which the pending call was due, so a count of 0 shows
    // that it was dropped with its driver. The registered update handler is not called either.
    app->StepFrames(2, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.empty());

    // A later driver is accepted, but routines stay off for the rest of the run.
    juggler = std::make_unique<Juggler>(*app);
    // The refusal shows as an empty handle here, not as an exception.
    EXPECT_FALSE(Juggler::StartCoroutine(std::make_shared<Engine::Routine>([]() -> Engine::Routine {
        co_return;
    }())));
    Juggler::Invoke(0.0f, [&] { ++calls; });
    // A count of -1 normally runs at once, but after the destruction even that is ignored.
    Juggler::InvokeAfterWaitFrame([&] { ++calls; }, -1);
    app->StepFrames(2, 0.25f);
    EXPECT_EQ(calls, 0);
}

TEST(JugglerLifecycleTest, RoutineOperationsBeforeExecuteAreRefused)
{
    // Clears what earlier tests left in the static state, such as the mark that a driver was
    // destroyed.
    Juggler::ResetForTests();
    Engine::App app;
    Juggler juggler(app);
    Engine::RoutinePtr routine = std::make_shared<Engine::Routine>([]() -> Engine::Routine { co_return; }());
    const std::vector<std::function<void()>> operations = {
        [&] { Juggler::StartCoroutine(routine); },
        [&] { Juggler::StopCoroutine(Engine::RoutineHandle(1)); },
        [&] { Juggler::StopCoroutine(routine); },
        [] { Juggler::Invoke(1.0f, [] {}); },
        [] { Juggler::Invoke(1.0f, [](int) {}, 3); },
        [] { Juggler::InvokeAfterWaitFrame([] {}, 1); },
        [] { Juggler::CheckIfStarted(); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        try {
            operations[i]();
            ADD_FAILURE() << "operation " << i << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Juggler is not started yet!") << "operation " << i;
        }
    }

    // A queued entry drained before Execute fails the same way, inside the drain.
    TestSupport::LogCapture capture;
    bool ran = false;
    // Queueing itself is accepted before Execute; the refusal comes when the frame drains the
    // entry, and the action does not run.
    Juggler::EnqueueInMainThread([&] { ran = true; });
    app.StepFrame(0.1f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(capture.Messages, (Log_{"Juggler is not started yet!"}));

    Juggler::Execute();
    app.StepFrame(0.1f);
    EXPECT_FALSE(ran); // that entry is gone
}

TEST(JugglerLifecycleTest, HandlersRegisteredBeforeTheDriverExists)
{
    Juggler::ResetForTests();
    Log_ log;
    Handler a(log, "a");
    // Registering and queueing need no driver: both are held until a started Juggler picks them
    // up.
    Juggler::AddUpdateHandler(&a);
    Juggler::EnqueueInMainThread([&] { log.push_back("queued"); });
    {
        // The inner scope destroys the Juggler, then the App, while the handler and the log they
        // reach still exist.
        Engine::App app;
        // An App without a Juggler steps its frame and calls none of the registered work.
        app.StepFrame(0.1f);
        EXPECT_TRUE(log.empty());
        Juggler juggler(app);
        Juggler::Execute();
        app.StepFrame(0.1f);
    }
    EXPECT_EQ(log, (Log_{"a:update", "queued"}));
    // The handler is a local variable, so its address must not stay registered once the test
    // returns.
    Juggler::ResetForTests();
}

} // namespace

} // namespace JugglerTests
