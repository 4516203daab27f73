/*
 * Drives an App frame by frame with fixed time steps and checks its clock, the order of listener
 * calls and its behaviour at the edges. Recorder listeners write each callback into one shared
 * log, so a single comparison covers both which calls came and in what order across listeners.
 * Only one App can exist at a time, so the tests create theirs as a local that is gone before the
 * next test. The last test lets a headless backend drive the loop instead of stepping by hand.
 */
#include "App/App.h"
#include "App/HeadlessBackend.h"
#include "App/IAppListener.h"
#include "App/Time.h"
#include "Core/Log.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace AppTests {

namespace {

using namespace Engine;

// Writes "name:event" entries into a log it does not own, so the log must outlive the recorder.
// Tests declare the log first for that reason.
struct Recorder final : IAppListener {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

    void OnStart() override { Record("start"); }
    void OnUpdate() override
    {
        Record("update");
        // The hook runs after the entry is written, so an update that throws still shows up in the
        // log.
        if (onUpdate)
            onUpdate();
    }
    void OnLateUpdate() override { Record("late"); }
    void OnApplicationPause(bool p) override { Record(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { Record(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { Record("quit"); }

    void Record(const std::string& what) { log.push_back(name + ":" + what); }

    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onUpdate;
};

TEST(AppTest, FrameTimingFollowsStepsAndTimeScale)
{
    App app;
    EXPECT_EQ(App::Instance(), &app);
    EXPECT_EQ(app.FrameCount(), 0);

    // Two steps of 0.25 give 0.5 of game time. The steps used here are exact in binary, so the
    // sums can be compared without a tolerance.
    app.StepFrames(2, 0.25f);
    EXPECT_EQ(app.FrameCount(), 2);
    EXPECT_FLOAT_EQ(app.DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(app.GameTime(), 0.5);

    // The scale touches game time only: 0.5 real becomes 0.25 scaled, so game time reaches 0.75
    // while real time reaches 1.0.
    app.SetTimeScale(0.5f);
    app.StepFrame(0.5f);
    EXPECT_FLOAT_EQ(app.UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(app.DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(app.GameTime(), 0.75);
    EXPECT_DOUBLE_EQ(app.RealtimeSinceStartup(), 1.0);

    // The static facade reads the live App.
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);

    // Zero is a valid scale that freezes game time while real time runs on to 1.5. Only negative
    // scales and steps are refused.
    app.SetTimeScale(0.0f);
    app.StepFrame(0.5f);
    EXPECT_FLOAT_EQ(app.DeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(app.RealtimeSinceStartup(), 1.5);

    EXPECT_THROW(app.SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(app.StepFrame(-0.1f), std::invalid_argument);
    EXPECT_THROW(App second, std::logic_error);
}

// The static facade must work without an App. The scale then falls back to 1, not 0, unlike the
// other values.
TEST(AppTest, NoAppMeansZeroTime)
{
    EXPECT_EQ(App::Instance(), nullptr);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(AppTest, ListenersGetStartBeforeFirstUpdateAndPhasesInOrder)
{
    std::vector<std::string> log;
    App app;
    Recorder a(log, "a");
    Recorder b(log, "b");
    app.AddListener(a);
    app.AddListener(b);
    app.AddListener(a); // once only

    app.StepFrame(0.1f);
    // A phase goes through all listeners before the next phase begins, and listeners are called in
    // the order they were added. Start comes once, so the second frame lacks it.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));

    log.clear();
    app.StepFrame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:update", "a:late", "b:late"}));
}

TEST(AppTest, ListenersAddedOrRemovedDuringUpdate)
{
    std::vector<std::string> log;
    App app;
    Recorder a(log, "a");
    Recorder b(log, "b");
    Recorder c(log, "c");
    app.AddListener(a);
    app.AddListener(b);
    a.onUpdate = [&] {
        app.RemoveListener(b); // not called any more, this frame included
        app.AddListener(c);    // from the next frame, started first
        a.onUpdate = nullptr;
    };

    app.StepFrame(0.1f);
    // b was started but is removed before its turn in the update phase, so it has no update entry.
    // c is absent altogether, late phase included.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "a:late"}));

    log.clear();
    app.StepFrame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c:start", "a:update", "c:update", "a:late", "c:late"}));
}

TEST(AppTest, ApplicationEventsReachListenersOnChangeOnly)
{
    std::vector<std::string> log;
    App app;
    Recorder a(log, "a");
    app.AddListener(a);
    // One frame gets the start call out of the way, so that the cleared log holds nothing but the
    // events below.
    app.StepFrame(0.1f);
    log.clear();

    app.SetPaused(true);
    app.SetPaused(true);
    app.SetPaused(false);
    app.SetFocused(false);
    app.SetFocused(true);
    app.Quit();
    app.Quit();
    // The repeated SetPaused(true) and the second Quit leave no entry. No frame is stepped after
    // the calls, so the events are delivered inside the setters themselves.
    EXPECT_EQ(log, (std::vector<std::string>{"a:pause", "a:resume", "a:blur", "a:focus", "a:quit"}));
    EXPECT_TRUE(app.IsQuitting());
}

TEST(AppTest, FailingListenerIsLoggedAndTheFrameGoesOn)
{
    TestSupport::LogCapture capture;
    std::vector<std::string> log;
    App app;
    Recorder a(log, "a");
    Recorder b(log, "b");
    app.AddListener(a);
    app.AddListener(b);
    a.onUpdate = [] { throw std::runtime_error("boom"); };

    app.StepFrame(0.1f);
    // The exception costs a neither its late update nor its place in the list, and b is updated as
    // usual.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
    // ASSERT rather than EXPECT, because the next line indexes the first message.
    ASSERT_EQ(capture.Messages.size(), 1u);
    EXPECT_NE(capture.Messages[0].find("boom"), std::string::npos);
}

TEST(AppTest, HeadlessRunStopsAtItsFrameLimit)
{
    std::vector<std::string> log;
    // The backend supplies steps of 0.5 and ends the run after 3 frames, which gives the 1.5 of
    // real time checked below.
    App app(std::make_unique<HeadlessBackend>(0.5f, 3));
    EXPECT_STREQ(app.Backend().Name(), "headless");
    Recorder a(log, "a");
    app.AddListener(a);

    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FrameCount(), 3);
    EXPECT_DOUBLE_EQ(app.RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(log.back(), "a:quit");
}

} // namespace

} // namespace AppTests
