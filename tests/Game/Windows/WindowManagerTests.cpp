/*
 * Checks how the window manager orders windows, places the dimming hider, reports closing and
 * closed events, and runs chains of processes one after another. The fixture builds a manager on a
 * test layer and records its events in order, while test windows count the steps they go through.
 * Flags on those windows hold back a load, show or hide until the test finishes it, which lets a
 * test act in the middle of a transition. Much depends on whether a frame has run between two
 * calls, so the places where frames are stepped are part of what is tested. The chain tests add
 * steps that stay open until the test calls their done callback.
 */
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/Windows/WindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace WindowManagerTests {

namespace {

using Norvellan::Core::ProcessFactory;
using Norvellan::Core::SerialProcess;
using Norvellan::Game::BaseWindow;
using Norvellan::Game::WindowManager;
using Norvellan::Game::WindowState;
using TestSupport::TestWindow;

class WindowManagerTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        manager = std::make_unique<WindowManager>(layer);
        // The handlers write to the fixture's event list, so the list must live as long as the
        // manager can still fire; TearDown disposes the manager first.
        manager->OnAllWindowsClosingEvent.Add([this] { events.push_back("closing"); });
        manager->OnAllWindowsClosedEvent.Add([this] { events.push_back("closed"); });
        manager->OnWindowOpenedEvent.Add([this](BaseWindow* w) { events.push_back("opened " + w->Name()); });
    }
    void TearDown() override
    {
        // The manager works on the world's layer, so it is disposed and destroyed before the world
        // goes.
        manager->Dispose();
        manager.reset();
        WindowWorld::TearDown();
    }

    // The layer's children by name, bottom first.
    std::vector<std::string> Layer() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < layer->ChildCount(); ++i)
            names.push_back(layer->GetChild(i)->GetGameObject().Name());
        return names;
    }

    std::unique_ptr<WindowManager> manager;
    // Entries are "closing", "closed" and "opened " plus the window's name, in the order they
    // fired. Tests clear it when only later events matter.
    std::vector<std::string> events;
};

TEST_F(WindowManagerTest, QueuedWindowsWaitForTheActiveOneAndUnqueuedOnesStackOverItWithTheHiderBetween)
{
    TestSupport::LogCapture log;
    TestWindow* a = MakeWindow("A");
    TestWindow* b = MakeWindow("B");
    TestWindow* c = MakeWindow("C");
    manager->Open(a, true);
    manager->Open(b, true);
    manager->Open(c, true);
    EXPECT_EQ(manager->ActiveWindow(), a);
    // The active window is not counted, so three queued opens leave two waiting.
    EXPECT_EQ(manager->GetQueuedWindowsCount(), 2);
    EXPECT_EQ(b->prepareContent + c->prepareContent, 0) << "a queued open only appends";
    // The flag itself is the expected count: one line when logging is on and none when it is off.
    // The app log below is expected either way.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "[WinMgr] open: B, q=True"), Norvellan::Core::Debug::LOG_ENABLED);
    EXPECT_NE(Norvellan::Core::Syslog::AppLog().find("B open"), std::string::npos);
    // One window: the hider at the bottom of the layer.
    EXPECT_EQ(Layer().front(), "WindowsHider");

    TestWindow* d = MakeWindow("D");
    manager->Open(d, false);
    Frames(2);
    EXPECT_EQ(d->State(), WindowState::Open);
    // B and C wait unprepared; A, the hider and D stand in that order.
    const auto names = Layer();
    // Gives the position counted from the bottom of the layer; a name that is not there gives the
    // size of the list.
    const auto at = [&names](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_EQ(at("WindowsHider") + 1, at("D")) << "the hider sits just below the topmost window";
    EXPECT_LT(at("A"), at("WindowsHider"));

    // D was stacked outside the queue, so closing it leaves A active and B still waiting. Only A's
    // close moves the queue on.
    manager->Close(d);
    manager->Close(a);
    // A's hide ended at once: B is prepared in the same call, C still waits.
    EXPECT_EQ(manager->ActiveWindow(), b);
    EXPECT_EQ(b->prepareContent, 1);
    EXPECT_EQ(c->prepareContent, 0);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf()) << "a closed window is parked";
    manager->Close(b);
    EXPECT_EQ(manager->ActiveWindow(), c);
    // B has closed, but C took its place at once, so the manager was never without a window. The
    // event is due only after C closes.
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 0);
    manager->Close(c);
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "[WinMgr] close: C"), Norvellan::Core::Debug::LOG_ENABLED);
}

TEST_F(WindowManagerTest, AWindowScaledOtherThanOneStartsAtZeroAndOneAtOneKeepsItsScale)
{
    // The last scale is there to show that the comparison is exact: 1.00001 is not treated as one,
    // so that window starts at zero too.
    for (const float scale : {1.0f, 0.5f, 1.00001f}) {
        TestWindow* w = MakeWindow("W");
        w->GetTransform().SetLocalScale({scale, scale, scale});
        manager->Open(w, false);
        const float expected = scale == 1.0f ? 1.0f : 0.0f;
        // No frame has run since the open, so the starting scale must be set inside Open itself.
        EXPECT_EQ(w->GetTransform().LocalScale().x, expected) << scale;
        manager->CloseAllWindows(true, true);
    }
}

TEST_F(WindowManagerTest, ClosingAQueuedWindowIsSilentAndAnUnknownOneLogsAndStillHides)
{
    TestSupport::LogCapture log;
    TestWindow* a = MakeWindow("A");
    TestWindow* b = MakeWindow("B");
    TestWindow* c = MakeWindow("C");
    manager->Open(a, true);
    manager->Open(b, true);
    manager->Open(c, true);
    int closedEvents = 0;
    // Counts OnClosing, the window's own event, apart from the manager-wide events in the list.
    b->OnClosing.Add([&](BaseWindow*) { ++closedEvents; });
    manager->Close(b);
    EXPECT_EQ(closedEvents, 0);
    EXPECT_EQ(b->animateHide, 0);
    EXPECT_EQ(manager->GetQueuedWindowsCount(), 1);
    // No frame has run since the opens, so even A has not yet been reported as opened and the list
    // must be empty.
    EXPECT_TRUE(events.empty());

    TestWindow* stranger = MakeWindow("Stranger");
    Frames(2);
    // Shown by its own call and never passed to Open, so the manager has no record of it although
    // it is on screen.
    stranger->Show();
    Frames(2);
    ASSERT_EQ(stranger->State(), WindowState::Open);
    manager->Close(stranger);
    // The numbers follow from the steps above: A is active, C alone is queued after B was dropped,
    // and nothing was opened unqueued.
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "WindowManager -> Close: window (Stranger) not registered in WindowManager. ActiveWindow= A. "
                        "QueuedWindows.Count= 1. UnqueuedWindows.Count= 0"),
              1);
    EXPECT_EQ(stranger->State(), WindowState::Closed);
    // The list is not compared as a whole, because the frames stepped above may have added A's
    // "opened" entry.
    EXPECT_EQ(std::count(events.begin(), events.end(), "closing") + std::count(events.begin(), events.end(), "closed"), 0)
        << "no all-windows event for a window the manager does not know";
    stranger->Dispose(true);
}

// One row for the all-windows events: send goes into the window's SendOnAllWindowsClosedEvent
// flag, unqueuedToo leaves a second window open, and expected is the full event list once the hide
// has ended.
struct ClosingCase {
    const char* what;
    bool send;
    bool unqueuedToo;
    std::vector<std::string> expected;
};

TEST_F(WindowManagerTest, AllWindowsEventsFollowTheFlagAndTheOpenWindows)
{
    const std::vector<ClosingCase> cases = {
        {"the last window", true, false, {"closing", "closed"}},
        {"flag cleared", false, false, {}},
        {"an unqueued window still open", true, true, {"closing"}},
    };
    for (const ClosingCase& c : cases) {
        events.clear();
        TestWindow* a = MakeWindow("A");
        a->SendOnAllWindowsClosedEvent = c.send;
        // Holding the hide open separates the event fired by the close call from the one that
        // waits for the hide to end.
        a->deferHide = true;
        manager->Open(a, true);
        TestWindow* u = nullptr;
        if (c.unqueuedToo)
            manager->Open(u = MakeWindow("U"), false);
        Frames(2);
        // Drops the "opened" entries so that only what the close causes is compared.
        events.clear();
        manager->Close(a);
        // For the first row this is 1, "closing" alone, and grows to 2 after FinishHide. The third
        // row stays at 1, because the window still open holds back "closed".
        EXPECT_EQ(events.size(), c.expected.empty() ? 0u : 1u) << c.what << ": closing fires before the hide";
        a->FinishHide();
        EXPECT_EQ(events, c.expected) << c.what;
        // Also removes the unqueued window that the third row leaves open, so the next row starts
        // empty.
        manager->CloseAllWindows(true, true);
    }
}

// Covers an active, a waiting and a stacked window together: all three are parked without a hide
// animation or an OnClosing call.
TEST_F(WindowManagerTest, ImmediateCloseAllParksWindowsWithoutAnimationsAndFiresClosedOnce)
{
    TestWindow* a = MakeWindow("A");
    TestWindow* b = MakeWindow("B");
    TestWindow* u = MakeWindow("U");
    manager->Open(a, true);
    manager->Open(b, true);
    manager->Open(u, false);
    Frames(2);
    int closing = 0;
    for (TestWindow* w : {a, b, u})
        w->OnClosing.Add([&](BaseWindow*) { ++closing; });
    events.clear();
    manager->CloseAllWindows(true, false);
    // The exact list shows that "closed" fires once for the three windows and that "closing" does
    // not fire at all on this path.
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_EQ(closing, 0);
    for (TestWindow* w : {a, b, u}) {
        EXPECT_FALSE(w->GetGameObject().ActiveSelf());
        EXPECT_EQ(w->animateHide, 0);
    }
    EXPECT_FALSE(manager->HasOpenedWindows());

    WindowManager::hasBlockedWindow = true;
    manager->Open(a, true);
    manager->CloseAllWindows(true, true);
    EXPECT_EQ(manager->ActiveWindow(), a) << "a blocking alert keeps everything";
    // The flag is static and outlives this manager, so leaving it set would keep windows open in
    // later tests.
    WindowManager::hasBlockedWindow = false;
}

TEST_F(WindowManagerTest, CloseCurrentAndTheHiderClickAskTheTopmostWindow)
{
    struct Case {
        const char* what;
        bool triggered;
        bool hiderClick;
        bool open;
        bool closesOnBack;
        bool closesOnHider;
    };
    // The triggered flag governs both ways of closing, while the hider flag governs only the
    // click. So the second row refuses both and the third still closes on back.
    const Case cases[] = {
        {"allows both", true, true, true, true, true},
        {"no triggered close", false, true, true, false, false},
        {"no hider close", true, false, true, true, false},
        {"still opening", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        for (const bool byHider : {false, true}) {
            // Each pass takes a new window, so its hide count starts from zero.
            TestWindow* w = MakeWindow("W");
            // With the show held back, the window stays in its opening state for the fourth row.
            w->deferShow = !c.open;
            manager->Open(w, false);
            Frames(2);
            // An opening window keeps the flags its lock cleared.
            if (c.open) {
                w->SetClosedByTriggered(c.triggered);
                w->SetClosedByHiderClick(c.hiderClick);
            }
            if (byHider)
                manager->Hider()->OnPointerClick();
            else
                manager->CloseCurrent(false);
            const bool closes = byHider ? c.closesOnHider : c.closesOnBack;
            EXPECT_EQ(w->animateHide, closes ? 1 : 0) << c.what << (byHider ? " (hider)" : " (back)");
            // Where the first request already closed the window, this must not add a second hide;
            // where it was refused, this one brings the count to 1.
            manager->CloseCurrent(true);
            // For a window forced to close while opening, the hide is checked only after its show
            // has been finished.
            if (!c.open)
                w->FinishShow();
            EXPECT_EQ(w->animateHide, 1) << c.what << ": a forced close closes";
            manager->CloseAllWindows(true, true);
        }
    }
}

TEST_F(WindowManagerTest, DroppedWindowsLeaveThePendingList)
{
    // Each way of dropping a window before its content is ready.
    const std::vector<std::string> ways = {"close queued", "clear queue", "close all now"};
    for (const std::string& way : ways) {
        // HasPending reads true when no window of that name is waiting. It is therefore true
        // before the open, false while Late waits and true again once Late is dropped.
        EXPECT_TRUE(manager->HasPending("Late")) << "never opened";
        TestWindow* a = MakeWindow("A");
        TestWindow* late = MakeWindow("Late");
        late->deferLoad = true;
        // In the "close all now" pass both windows are still loading and Late is opened unqueued;
        // in the other two passes Late waits in the queue behind A.
        a->deferLoad = way == "close all now";
        manager->Open(a, true);
        manager->Open(late, way != "close all now");
        EXPECT_FALSE(manager->HasPending("Late")) << way;
        if (way == "close queued")
            manager->Close(late);
        else if (way == "clear queue")
            manager->ClearQueue(false);
        else
            manager->CloseAllWindows(true, false);
        EXPECT_TRUE(manager->HasPending("Late")) << way;
        // The load ends after the window was dropped, and must not start a show on it.
        late->FinishLoad();
        EXPECT_EQ(late->beginShow + late->prepareForAnimation, 0) << way << ": a dropped window never shows";
        manager->CloseAllWindows(true, true);
    }
}

// A window closed while its content still loads, or in the frame it was
// opened before its show began, is closed at once: it never shows (no show
// comes later to bring it back), its closed event fires once, and the queue
// and the dim go on without it.
TEST_F(WindowManagerTest, AWindowClosedBeforeItShowsClosesAndNeverShows)
{
    for (const bool loading : {true, false})
        for (const bool queued : {true, false}) {
            SCOPED_TRACE(std::string(loading ? "its content still loads" : "its show has not begun") + ", "
                         + (queued ? "queued" : "unqueued"));
            events.clear();
            TestWindow* late = MakeWindow("Late");
            TestWindow* next = MakeWindow("Next");
            // If the close went through the normal hide, it would wait for a FinishHide that this
            // test never calls. The closed count of 1 right after Close shows that the hide was
            // skipped.
            late->deferLoad = loading;
            // Its hide would animate, were there anything shown to hide.
            late->deferHide = !loading;
            int closed = 0;
            late->OnClosed.Add([&closed](BaseWindow*) { ++closed; });
            manager->Open(late, queued);
            // When Late is queued, this window waits behind it and can open only if the close
            // moves the queue on. When Late is unqueued, the two do not compete for the queue.
            manager->Open(next, true);
            // Frames are stepped only in the loading case. Otherwise the close comes in the same
            // frame as the open, before the show could begin.
            if (loading)
                Frames(2);
            else
                ASSERT_EQ(late->State(), WindowState::Opening);
            manager->Close(late);
            // Checked with no frame in between, so the close must complete inside the call.
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(late->State(), WindowState::Closed);
            EXPECT_EQ(late->performClosed, 1) << "its own close step runs, as for any closed window";
            EXPECT_TRUE(manager->HasPending("Late"));
            EXPECT_FALSE(late->GetGameObject().ActiveSelf()) << "parked";
            if (loading)
                late->FinishLoad();
            // Gives a wrongly kept show time to surface, and lets the next window finish opening.
            Frames(30);
            EXPECT_EQ(late->beginShow + late->animateShow, 0) << "a closed window never shows";
            EXPECT_EQ(late->State(), WindowState::Closed);
            EXPECT_NE(manager->ActiveWindow(), late);
            EXPECT_EQ(next->State(), WindowState::Open);
            manager->Close(next);
            Frames(30);
            EXPECT_EQ(manager->OpenedWindowsAmount(), 0);
            EXPECT_EQ(closed, 1);
            // The hider must not stay up on account of the window that never showed.
            EXPECT_EQ(manager->Hider()->State(), Norvellan::Game::WindowsHiderState::Hide);
            manager->CloseAllWindows(true, true);
        }
}

// A window opened again from its own closed event (a second opening that
// waited for it, a callback that asks again) is on screen once more and
// registered once, however it was shown and reopened.
TEST_F(WindowManagerTest, AWindowReopenedFromItsOwnClosedEventShowsAgain)
{
    struct Case {
        bool firstQueued;
        bool againQueued;
    };
    // Each pair is how the window is first opened and how its closed handler opens it again, so
    // every mix of queued and unqueued is covered.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        const std::string label
            = std::string(c.firstQueued ? "queued" : "unqueued") + " then " + (c.againQueued ? "queued" : "unqueued");
        TestWindow* w = MakeWindow("W");
        manager->Open(w, c.firstQueued);
        Frames(2);
        ASSERT_EQ(w->State(), WindowState::Open) << label;
        bool reopened = false;
        const auto handle = w->OnClosed.Add([&](BaseWindow*) {
            // exchange returns the old value, so the first call reopens the window and later calls
            // do nothing; otherwise each close would open it again.
            if (!std::exchange(reopened, true))
                manager->Open(w, c.againQueued);
        });
        events.clear();
        manager->Close(w);
        Frames(2);
        // The handler refers to locals of this pass, so it is removed before they go out of scope.
        w->OnClosed.Remove(handle);
        EXPECT_TRUE(reopened) << label;
        EXPECT_EQ(w->State(), WindowState::Open) << label;
        EXPECT_TRUE(w->GetGameObject().ActiveSelf()) << label;
        // A count of 2 here would mean the reopened window was registered twice.
        EXPECT_EQ(manager->OpenedWindowsAmount(), 1) << label;
        // The window is back before the manager finds itself empty, so the all-closed event must
        // not fire for this close.
        EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 0) << label;
        manager->Close(w);
        Frames(2);
        EXPECT_EQ(manager->OpenedWindowsAmount(), 0) << label;
        EXPECT_FALSE(w->GetGameObject().ActiveSelf()) << label;
        manager->CloseAllWindows(true, true);
    }

    // Opened twice while on screen, one close still leaves nothing behind.
    TestWindow* twice = MakeWindow("Twice");
    manager->Open(twice, false);
    Frames(2);
    // The second open must not add a second registration, or the single close below would leave
    // one behind.
    manager->Open(twice, false);
    Frames(2);
    events.clear();
    manager->Close(twice);
    Frames(2);
    EXPECT_EQ(manager->OpenedWindowsAmount(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 1);
}

class WindowChainTest : public WindowManagerTest {
protected:
    // A chain whose one step waits for the test to end it.
    std::shared_ptr<SerialProcess> Chain(Norvellan::Core::Process::DoneCallback* finish, std::string tag)
    {
        // The finish pointer is filled when the step runs, not when the chain is built, so it must
        // stay valid until then. The tag is captured by value because the step may run after this
        // function has returned.
        auto chain = std::make_shared<SerialProcess>();
        chain->AddItem(ProcessFactory::FromAsyncAction([this, finish, tag](Norvellan::Core::Process::DoneCallback done) {
            steps.push_back(tag);
            *finish = std::move(done);
        }));
        return chain;
    }
    // Tags of the steps that have started, in order; a chain that is skipped leaves no entry.
    std::vector<std::string> steps;
};

TEST_F(WindowChainTest, ChainsRunOneAfterAnotherAndAbortedOnesAreSkipped)
{
    int nullDone = 0;
    manager->BeginWindowChainProcess(nullptr, [&] { ++nullDone; });
    EXPECT_EQ(nullDone, 1) << "a null chain calls back at once";

    Norvellan::Core::Process::DoneCallback first, aborted, third;
    std::vector<std::string> done;
    manager->BeginWindowChainProcess(Chain(&first, "first"), [&] { done.push_back("first"); });
    auto abortedChain = Chain(&aborted, "aborted");
    manager->BeginWindowChainProcess(abortedChain, [&] { done.push_back("aborted"); });
    manager->BeginWindowChainProcess(Chain(&third, "third"), [&] { done.push_back("third"); });
    EXPECT_EQ(steps, std::vector<std::string>{"first"}) << "the first step runs inside the call";
    EXPECT_TRUE(manager->HasWindowsChain);
    // Killed while it waits its turn, so neither its step nor its done callback may run.
    abortedChain->KillIfIncomplete();
    Frames(3);
    EXPECT_EQ(steps.size(), 1u) << "the second waits for the first";
    first();
    // The third chain is still waiting, but the flag stays down until a later frame starts it.
    EXPECT_FALSE(manager->HasWindowsChain);
    EXPECT_EQ(steps.size(), 1u) << "the next chain starts on a later frame";
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "third"}));
    third();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "third"}));
}

// A chain's done handler that begins the next chain (the way the location's
// UI follows one chain with another) still holds its own state when the new
// chain takes over at once: the routine had ended, so the new one starts
// inside the handler.
TEST_F(WindowChainTest, ADoneHandlerThatBeginsTheNextChainKeepsItsStateToTheEnd)
{
    Norvellan::Core::Process::DoneCallback first, second;
    std::vector<std::string> done;
    // Enough to live on the heap: the handler's state goes if its chain does.
    const std::string tail(64, 'x');
    // The string is captured by value, so it lives in the handler itself while the other variables
    // are only referenced.
    manager->BeginWindowChainProcess(Chain(&first, "first"), [&, tail] {
        // Starts a new chain while this handler is still running. The next line then reads the
        // captured string, which fails if the handler was destroyed with the old chain.
        manager->BeginWindowChainProcess(Chain(&second, "second"), [&] { done.push_back("second"); });
        done.push_back("first " + std::to_string(tail.size()));
    });
    // Nothing is queued behind the first chain, so these frames let the manager's routine run out.
    // That is why the second chain starts inside the handler and not on a later frame.
    Frames(3);
    ASSERT_TRUE(first);
    first();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"})) << "the next chain began inside the handler";
    EXPECT_EQ(done, (std::vector<std::string>{"first 64"}));
    ASSERT_TRUE(second);
    second();
    EXPECT_EQ(done, (std::vector<std::string>{"first 64", "second"}));
}

TEST_F(WindowChainTest, EndingChainsCallsTheRunningOnesDoneOnceAndNoQueuedOnes)
{
    Norvellan::Core::Process::DoneCallback first, second;
    int firstDone = 0, secondDone = 0;
    manager->BeginWindowChainProcess(Chain(&first, "first"), [&] { ++firstDone; });
    manager->BeginWindowChainProcess(Chain(&second, "second"), [&] { ++secondDone; });
    // Reports the running chain as done although its step never finished, and drops the waiting
    // one without a callback.
    manager->EndWindowChainProcess(false);
    EXPECT_EQ(firstDone, 1);
    EXPECT_FALSE(manager->HasWindowsChain);
    // The step finishes after its chain was ended, and this late call must not report the chain as
    // done a second time.
    first();
    Frames(3);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    // The second step never started, so its callback was never filled in and is not called here.
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
}

} // namespace

} // namespace WindowManagerTests
