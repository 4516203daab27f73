/*
 * Tests coroutines that a RoutineHost starts and the App's frame loop resumes. Small routines log
 * or count their steps, and PhaseMarker writes the frame's phases into the same log, so the order
 * shows in which phase a wait ended. The first step runs inside StartRoutine and later ones run
 * during StepFrame, so a step count is one plus the number of resumes. The remaining tests cover
 * the ways a routine ends: running out, being stopped, losing its host or App, or throwing.
 */
#include "App/App.h"
#include "App/IAppListener.h"
#include "App/Routine.h"
#include "App/RoutineHost.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RoutineTests {

namespace {

using namespace Engine;

using Log_ = std::vector<std::string>;

// Marks the frame's phases in the same log as the routines.
struct PhaseMarker final : IAppListener {
    explicit PhaseMarker(Log_& log) : log(log) {}
    void OnUpdate() override { log.push_back("update"); }
    void OnLateUpdate() override { log.push_back("late"); }
    Log_& log;
};

// Logs the name with an index before each wait, then "end" once the waits are used up. The name
// and the waits are taken by value so that they live in the coroutine's frame. A reference to a
// caller's temporary would dangle after the first suspension.
Routine Steps(Log_* log, std::string name, std::vector<Wait> waits)
{
    for (std::size_t i = 0; i < waits.size(); ++i) {
        log->push_back(name + std::to_string(i));
        co_yield waits[i];
    }
    log->push_back(name + " end");
}

Routine Outer(Log_* log)
{
    log->push_back("outer begin");
    Routine inner = Steps(log, "inner", {Wait::NextFrame(), Wait::NextFrame()});
    // Yielding a routine instead of a Wait suspends this one until the inner routine has ended.
    co_yield std::move(inner);
    log->push_back("outer end");
}

// Ends only from outside, so the counter tells how often it was resumed before that.
Routine Forever(int* steps)
{
    for (;;) {
        ++*steps;
        co_yield Wait::NextFrame();
    }
}

// With 0 steps it throws in its first step, inside StartRoutine. With 1 or more it throws during a
// later frame.
Routine ThrowsAfter(int steps)
{
    for (int i = 0; i < steps; ++i)
        co_yield Wait::NextFrame();
    throw std::runtime_error("routine failed");
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : marker(log), host(app.Routines()) { app.AddListener(marker); }

    // Members are built in this order: host needs app's routines, and marker keeps a reference to
    // log.
    App app;
    Log_ log;
    PhaseMarker marker;
    RoutineHost host;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsResumeInTheirPhase)
{
    host.StartRoutine(Steps(&log, "n", {Wait::NextFrame()}));
    host.StartRoutine(Steps(&log, "e", {Wait::EndOfFrame(), Wait::EndOfFrame()}));
    EXPECT_EQ(log, (Log_{"n0", "e0"}));

    log.clear();
    app.StepFrame(0.1f);
    // A NextFrame wait ends after the listeners' update and before their late update. An
    // EndOfFrame wait ends after the late update, so e needs two frames for its two waits.
    EXPECT_EQ(log, (Log_{"update", "n end", "late", "e1"}));

    log.clear();
    app.StepFrame(0.1f);
    EXPECT_EQ(log, (Log_{"update", "late", "e end"}));
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStartedInLateUpdateGetsThisFramesEnd)
{
    struct Starter final : IAppListener {
        RoutineHost* host = nullptr;
        Log_* log = nullptr;
        bool done = false;
        void OnLateUpdate() override
        {
            if (done)
                return;
            done = true;
            host->StartRoutine(Steps(log, "e", {Wait::EndOfFrame()}));
            host->StartRoutine(Steps(log, "n", {Wait::NextFrame()}));
        }
    } starter;
    starter.host = &host;
    starter.log = &log;
    app.AddListener(starter);

    app.StepFrame(0.1f);
    // The end of this frame is still ahead when e starts, so it finishes in the same frame. n has
    // to wait for the next frame's update phase.
    EXPECT_EQ(log, (Log_{"update", "late", "e0", "n0", "e end"}));
    log.clear();
    app.StepFrame(0.1f);
    EXPECT_EQ(log, (Log_{"update", "n end", "late"}));
}

TEST_F(RoutineTest, TimedWaitsCountScaledOrRealTime)
{
    app.SetTimeScale(0.5f);
    host.StartRoutine(Steps(&log, "scaled", {Wait::Seconds(0.5f)}));
    host.StartRoutine(Steps(&log, "real", {Wait::RealtimeSeconds(0.5f)}));
    host.StartRoutine(Steps(&log, "zero", {Wait::Seconds(0.0f)}));
    // Drops the entries of the first steps, which were written inside StartRoutine.
    log.clear();

    std::vector<Log_> frames;
    for (int i = 0; i < 4; ++i) {
        app.StepFrame(0.25f); // 0.125 s of game time a frame
        std::erase_if(log, [](const std::string& s) { return s == "update" || s == "late"; });
        frames.push_back(log);
        log.clear();
    }
    // The scaled wait needs 0.5 / 0.125 = 4 frames and the real one 0.5 / 0.25 = 2. A wait of zero
    // seconds still lasts until the next frame.
    EXPECT_EQ(frames, (std::vector<Log_>{{"zero end"}, {"real end"}, {}, {"scaled end"}}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterResumes)
{
    host.StartRoutine(Outer(&log));
    // The inner routine's first step also runs at once, inside the outer one's StartRoutine.
    EXPECT_EQ(log, (Log_{"outer begin", "inner0"}));
    log.clear();

    app.StepFrame(0.1f);
    app.StepFrame(0.1f);
    // The outer one resumes in the same phase as the inner one ends.
    EXPECT_EQ(log, (Log_{"update", "inner1", "late", "update", "inner end", "outer end", "late"}));
    EXPECT_EQ(host.RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingByHandleObjectSelfAndHost)
{
    int byHandle = 0, byObject = 0, all = 0, kept = 0;
    RoutineHandle h = host.StartRoutine(Forever(&byHandle));
    // Keeping the object itself gives a second way to stop a routine, without the handle.
    RoutinePtr object = Forever(&byObject);
    host.StartRoutine(object);
    RoutineHost other(app.Routines());
    RoutineHandle otherHandle = other.StartRoutine(Forever(&kept));
    {
        RoutineHost doomed(app.Routines());
        doomed.StartRoutine(Forever(&all));
        app.StepFrame(0.1f);
    } // destroying the host ends its routines

    EXPECT_TRUE(host.IsRunning(h));
    host.StopRoutine(h);
    host.StopRoutine(object);
    host.StopRoutine(otherHandle); // another host's routine: ignored
    EXPECT_FALSE(host.IsRunning(h));
    app.StepFrames(3, 0.1f);

    // One step at the start and one in the single frame before the stop make 2. The kept routine
    // also gets the three later frames: 1 + 1 + 3 = 5.
    EXPECT_EQ(byHandle, 2);
    EXPECT_EQ(byObject, 2);
    EXPECT_EQ(all, 2);
    EXPECT_EQ(kept, 5);
    EXPECT_TRUE(other.IsRunning(otherHandle));
    other.StopAllRoutines();
    EXPECT_EQ(other.RunningCount(), 0u);
}

// Takes a pointer to the handle because the first step runs before StartRoutine has returned it.
// The handle is therefore read only in the second step.
Routine StopsItself(RoutineHost* host, RoutineHandle* self, int* steps)
{
    ++*steps;
    co_yield Wait::NextFrame();
    ++*steps;
    // Stopping does not cut the running step short. The code goes on to the next co_yield and is
    // not resumed from there, so the last increment is never reached.
    host->StopRoutine(*self);
    co_yield Wait::NextFrame();
    ++*steps;
}

Routine DestroysItsHost(std::unique_ptr<RoutineHost>* host, int* steps)
{
    ++*steps;
    co_yield Wait::NextFrame();
    ++*steps;
    // The host dies while its own routine is in the middle of a step, so the routine's frame has
    // to last until that step suspends.
    host->reset();
    co_yield Wait::NextFrame();
    ++*steps;
}

TEST_F(RoutineTest, RoutineMayStopItselfOrDestroyItsHostDuringItsStep)
{
    int selfSteps = 0, hostSteps = 0;
    RoutineHandle self;
    self = host.StartRoutine(StopsItself(&host, &self, &selfSteps));
    auto owned = std::make_unique<RoutineHost>(app.Routines());
    owned->StartRoutine(DestroysItsHost(&owned, &hostSteps));

    app.StepFrames(3, 0.1f);
    EXPECT_EQ(selfSteps, 2);
    EXPECT_EQ(hostSteps, 2);
    EXPECT_EQ(owned, nullptr);
    // This count comes from the App's own routines, so it also covers the host that no longer
    // exists.
    EXPECT_EQ(app.Routines().RunningCount(), 0u);
}

// The frame keeps the host alive: ending the routine destroys the host.
Routine OwnsHost([[maybe_unused]] std::shared_ptr<RoutineHost> owned, int* steps)
{
    for (;;) {
        ++*steps;
        co_yield Wait::NextFrame();
    }
}

TEST_F(RoutineTest, RoutineWhoseEndDestroysAHostWithRoutines)
{
    int ownerSteps = 0, ownedSteps = 0, keptSteps = 0;
    RoutineHandle stoppedFirst = host.StartRoutine(Forever(&keptSteps));
    auto owned = std::make_shared<RoutineHost>(app.Routines());
    owned->StartRoutine(Forever(&ownedSteps));
    // The pointer is moved so that the routine's frame holds the last reference to the host.
    RoutineHandle owner = host.StartRoutine(OwnsHost(std::move(owned), &ownerSteps));
    RoutineHandle kept = host.StartRoutine(Forever(&keptSteps));
    host.StopRoutine(stoppedFirst);

    // Ending the owner destroys its frame, which destroys the owned host, which in turn ends that
    // host's routine. One stop thus sets off another while it is still under way.
    host.StopRoutine(owner);
    app.StepFrames(2, 0.1f);

    EXPECT_EQ(ownerSteps, 1);
    EXPECT_EQ(ownedSteps, 1);
    // Two routines share this counter: 1 from the one stopped first, plus 1 + 2 frames from the
    // kept one.
    EXPECT_EQ(keptSteps, 4);
    EXPECT_TRUE(host.IsRunning(kept));
    EXPECT_EQ(app.Routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, FailuresOfFirstAndLaterSteps)
{
    // A first step that throws reaches the caller of StartRoutine, and the routine is not left
    // registered. Later failures have no such caller and go to the log.
    EXPECT_THROW(host.StartRoutine(ThrowsAfter(0)), std::runtime_error);
    EXPECT_THROW(host.StartRoutine(RoutinePtr{}), std::invalid_argument);
    EXPECT_EQ(host.RunningCount(), 0u);

    TestSupport::LogCapture capture;
    int steps = 0;
    host.StartRoutine(ThrowsAfter(1));
    host.StartRoutine(Forever(&steps));
    app.StepFrames(2, 0.1f);

    EXPECT_EQ(capture.Messages, (std::vector<std::string>{"routine failed"}));
    EXPECT_EQ(steps, 3); // the failure ended only its own routine
    EXPECT_EQ(host.RunningCount(), 1u);
}

TEST(RoutineHostTest, HostOutlivingItsAppStartsNothing)
{
    // Held by pointer so that the App can be destroyed before the host.
    auto app = std::make_unique<App>();
    RoutineHost host(app->Routines());
    int steps = 0;
    host.StartRoutine(Forever(&steps));
    app.reset();
    // The handle is empty and the step count stays at 1. Calling the coroutine function only
    // creates the routine; its body does not run until it is started.
    EXPECT_FALSE(host.StartRoutine(Forever(&steps)));
    EXPECT_EQ(host.RunningCount(), 0u);
    EXPECT_EQ(steps, 1);
}

} // namespace

} // namespace RoutineTests
