/*
 * Takes a TestWindow through prepare, show, hide, dispose and destroy, and checks its state, its
 * counters and its callbacks along the way. Show only moves the window to Opening; the rest runs
 * at the end of the frame, so the tests call Frames before they expect Open. Dispose(false) parks
 * a window so that it can be shown again, while Dispose(true) ends its use. The deferShow and
 * deferHide switches hold an animation open so that a test can step in halfway.
 */
#include "Game/Windows/BaseWindow.h"
#include "Game/Windows/WindowManager.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

namespace BaseWindowTests {

namespace {

using Norvellan::Game::BaseWindow;
using Norvellan::Game::WindowState;
using TestSupport::TestWindow;

class BaseWindowTest : public TestSupport::WindowWorld {};

TEST_F(BaseWindowTest, AWindowOpensOnlyAfterTheEndOfItsFrameAndShowsOnce)
{
    TestWindow* w = MakeWindow("W");
    int opened = 0;
    const auto handler = [&opened](BaseWindow*) { ++opened; };
    w->AddOnOpened(&opened, handler);
    w->AddOnOpened(&opened, handler);
    w->Prepare();
    EXPECT_EQ(w->prepareContent, 1);
    EXPECT_FALSE(w->CanvasGroup()->Interactable()) << "the first prepare locks";
    w->Show();
    EXPECT_EQ(w->State(), WindowState::Opening);
    EXPECT_EQ(w->animateShow, 0) << "never synchronously";
    Frames(1);
    EXPECT_EQ(w->State(), WindowState::Open);
    EXPECT_EQ(opened, 1) << "a handler added twice is called once";
    EXPECT_TRUE(w->CanvasGroup()->Interactable());

    // Repeating Show on an open window leaves prepareForAnimation at 2, but animateShow and opened
    // stay at 1, so nothing animates or reports twice.
    w->Show();
    Frames(2);
    EXPECT_EQ(w->prepareForAnimation, 2);
    EXPECT_EQ(w->animateShow, 1);
    EXPECT_EQ(opened, 1);

    w->Hide();
    EXPECT_EQ(w->State(), WindowState::Closed);
    int closing = 0;
    w->OnClosing.Add([&closing](BaseWindow*) { ++closing; });
    w->Hide();
    EXPECT_EQ(closing, 0) << "a closed window does not hide again";
    w->Prepare();
    EXPECT_EQ(w->prepareContent, 1);
    EXPECT_EQ(w->reloadContent, 1);
    w->Dispose(true);
}

TEST_F(BaseWindowTest, TwoLocksAndOneAllowLeaveTheHiderClickOffAndRestoreTheTrigger)
{
    TestWindow* w = MakeWindow("W");
    struct Case {
        bool triggered;
        bool hiderClick;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        w->SetClosedByTriggered(c.triggered);
        w->SetClosedByHiderClick(c.hiderClick);
        w->LockInteraction();
        // For {true, true} the trigger reads false after two locks and true again after one allow,
        // so a lock on top of a lock must not overwrite the remembered value with false. The hider
        // click stays false though it was set to true.
        w->LockInteraction();
        EXPECT_FALSE(w->ClosedByTriggered());
        w->AllowInteraction();
        EXPECT_EQ(w->ClosedByTriggered(), c.triggered);
        EXPECT_FALSE(w->ClosedByHiderClick());
        // A value given while locked is replaced at the allow.
        w->LockInteraction();
        w->SetClosedByTriggered(!c.triggered);
        w->AllowInteraction();
        EXPECT_EQ(w->ClosedByTriggered(), c.triggered);
    }
    w->Dispose(true);
}

TEST_F(BaseWindowTest, DisposingWithoutDestructionStopsTheShowOrTheHide)
{
    for (const char* when : {"before its frame ends", "while it animates", "while it is open", "while it hides"}) {
        const std::string moment = when;
        TestWindow* w = MakeWindow("W");
        w->deferShow = moment == "while it animates";
        w->deferHide = moment == "while it hides";
        int opened = 0, closed = 0;
        w->AddOnOpened(&opened, [&opened](BaseWindow*) { ++opened; });
        w->OnClosed.Add([&closed](BaseWindow*) { ++closed; });
        w->Prepare();
        w->Show();
        if (moment != "before its frame ends")
            Frames(1);
        if (moment == "while it hides")
            w->Hide();
        w->Dispose(false);
        Frames(2);
        // Finishing a held animation after the dispose must have no effect: closed stays 0 and
        // opened does not rise.
        if (w->pendingShow)
            w->FinishShow();
        if (w->pendingHide)
            w->FinishHide();
        EXPECT_FALSE(w->GetGameObject().ActiveSelf()) << moment;
        EXPECT_EQ(closed, 0) << moment;
        // Only the last two moments come after the show has finished, so only they have counted
        // one opening by now.
        const int openedBefore = moment == "while it hides" || moment == "while it is open" ? 1 : 0;
        EXPECT_EQ(opened, openedBefore) << moment;
        EXPECT_EQ(w->beginShow, moment == "before its frame ends" ? 0 : 1) << moment << ": the show routine stops";
        EXPECT_NE(w->State(), WindowState::Opening) << moment << ": a stopped show leaves the window closed";
        EXPECT_NE(w->State(), WindowState::Open) << moment << ": a parked window is not open";

        // Parked, it opens again.
        w->GetGameObject().SetActive(true);
        // The object was made active by hand above because Dispose(false) had switched it off;
        // with deferShow cleared, one frame is enough to reach Open.
        w->deferShow = false;
        w->Show();
        Frames(1);
        EXPECT_EQ(w->State(), WindowState::Open) << moment;
        EXPECT_EQ(opened, openedBefore + 1) << moment << ": the reopened window tells it is open";
        w->Dispose(true);
        w->Dispose(true);
    }
}

TEST_F(BaseWindowTest, DestroyingAWindowThatWasNotDisposedIsAnErrorUnlessQuitting)
{
    TestSupport::LogCapture log;
    const char* message = "Window error: dispose method must be called before destroy, but it wasn't (TestWindow)";
    TestWindow* parked = MakeWindow("Parked");
    // Parking does not count as disposed, so the destroy below logs the exception. The capture
    // adds up over the test: a count that stays at 1 afterwards means the other two windows logged
    // nothing.
    parked->Dispose(false);
    Engine::Object::Destroy(&parked->GetGameObject());
    EXPECT_EQ(log.Count(Engine::LogType::Exception, message), 1);
    TestWindow* disposed = MakeWindow("Disposed");
    disposed->Dispose(true);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, message), 1);
    TestWindow* atQuit = MakeWindow("AtQuit");
    app->Quit();
    Engine::Object::Destroy(&atQuit->GetGameObject());
    EXPECT_EQ(log.Count(Engine::LogType::Exception, message), 1);
}

} // namespace

} // namespace BaseWindowTests
