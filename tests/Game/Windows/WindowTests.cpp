/*
 * Runs game windows through prepare, show, hide and close against engine objects built in code,
 * checking the order of state changes, handlers and hooks. One group of tests drives a window
 * whose content child has an animator: Show plays a clip, the clip's event reaches the transition,
 * the transition's callback reaches the window, and only then does the window count as open. The
 * others leave the transition out, so showing and hiding finish without waiting. Shared fixtures
 * build the windows, and small window subclasses record what happened. Prepare comes before Show
 * throughout, because the bindings under test are made there.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Windows/Window.h"
#include "Game/Windows/WindowDummy.h"
#include "Storage/File.h"
#include "Support/LogCapture.h"
#include "Support/ShippedLibrarySource.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace WindowTests {

namespace {

using namespace Norvellan::Game;

// Show and Hide each end on their clip's event; the clips move only the content.
constexpr const char* WINDOW_TESTS_CONTROLLER = R"({"states": [
  {"name": "Show", "length": 0.25, "events": [{"time": 0.25, "name": "OnCompleteShow"}]},
  {"name": "Hide", "length": 0.15, "events": [{"time": 0.15, "name": "OnCompleteHide"}]}]})";

// A game window that records what its hooks saw and counts its closes.
class TracingWindow final : public Window {
public:
    // Hooks and outside handlers write to this one list, so a single comparison proves both that
    // each ran and in which order.
    std::vector<std::string> trace;
    int closes = 0;

    // Only counts: without the base close the window stays Open, so the close button test can
    // click several times in a row.
    void Close() override { ++closes; }

protected:
    void OnCompleteShowing() override
    {
        // The state is read inside the hook, so the entry proves that the core had already
        // switched to Open when the hook ran.
        trace.push_back(State() == WindowState::Open ? "shown:open" : "shown:not-open");
    }
    void OnCompleteHiding() override
    {
        trace.push_back(State() == WindowState::Closed ? "hidden:closed" : "hidden:not-closed");
    }
};

// Builds windows under the world's layer and keeps the animated content's parts within reach of
// the tests.
class WindowTest : public TestSupport::WindowWorld {
protected:
    // A window at (30, 40) with a content child driven by an animator, or none.
    TracingWindow* Make(bool withTransition)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("QuitWindow");
        // Kept inactive until the canvas group, the window and its transition are all in place, so
        // activation meets a finished object.
        object->SetActive(false);
        object->GetTransform().SetParent(layer, false);
        object->GetTransform().SetLocalPosition({30.0f, 40.0f, 0.0f});
        object->AddComponent<Engine::CanvasGroup>();
        auto* window = object->AddComponent<TracingWindow>();
        // With false, the two fields below are left untouched, so only tests that pass true may
        // use them.
        if (withTransition) {
            Engine::GameObject* content = Engine::GameObject::CreateWith<Engine::RectTransform>("content");
            content->GetTransform().SetParent(&object->GetTransform(), false);
            animator = content->AddComponent<Engine::Animator>();
            animator->SetController(Engine::AnimatorController::Parse(WINDOW_TESTS_CONTROLLER, "window"));
            transition = content->AddComponent<UiTransition>();
            window->SetTransition(transition);
        }
        object->SetActive(true);
        return window;
    }

    // Null until Make(true), and overwritten by a later Make(true): the fields follow the newest
    // animated window only.
    Engine::Animator* animator = nullptr;
    UiTransition* transition = nullptr;
};

// Follows one full cycle. The order checked is state change first, then outside handlers, then the
// window's own hook.
TEST_F(WindowTest, ShowAndHidePlayTheirStatesAndEndInTheCoreBeforeTheWindowsOwnHook)
{
    TracingWindow* window = Make(true);
    int opened = 0;
    // The cast holds because Make creates nothing but TracingWindow objects.
    window->AddOnOpened(&opened, [&](BaseWindow* w) {
        ++opened;
        static_cast<TracingWindow*>(w)->trace.push_back("opened");
    });
    window->OnClosed.Add([](BaseWindow* w) { static_cast<TracingWindow*>(w)->trace.push_back("closed"); });
    window->Prepare();
    // The window core places it at its start object before the show.
    window->GetTransform().SetLocalPosition({500.0f, -200.0f, 0.0f});
    window->GetTransform().SetLocalScale({0.3f, 0.3f, 1.0f});
    // The move and the scaling came after Prepare, so Show has to undo them: (500, -200) returns
    // to (30, 40) and the 0.3 scale to 1.
    window->Show();
    Frames(1);
    EXPECT_EQ(window->GetTransform().LocalPosition().x, 30.0f);
    EXPECT_EQ(window->GetTransform().LocalPosition().y, 40.0f);
    const Engine::Vector3 scale = window->GetTransform().LocalScale();
    EXPECT_EQ(scale.x, 1.0f);
    EXPECT_EQ(scale.y, 1.0f);
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Show");
    EXPECT_EQ(window->State(), WindowState::Opening);
    // An assertion that stops the test: without a callback here the clip's event could not reach
    // the window, and the checks below would mean nothing.
    ASSERT_TRUE(transition->OnCompleteShowing);

    // Enough frames for the 0.25 second clip to reach the event at its end.
    Frames(30);
    // "opened" stands first, so the handlers run before the window's hook, and the hook already
    // sees the Open state.
    EXPECT_EQ(window->trace, (std::vector<std::string>{"opened", "shown:open"}));
    EXPECT_FALSE(transition->OnCompleteShowing) << "the completion empties the transition's callback";
    // The clip's event again (a replayed state) reaches nobody.
    transition->OnCompleteShow();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window->trace.size(), 2u);

    // Cleared so that the hiding half is compared on its own, not behind the two entries of the
    // show.
    window->trace.clear();
    window->Hide();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hide");
    EXPECT_EQ(window->State(), WindowState::Closing);
    Frames(30);
    EXPECT_EQ(window->trace, (std::vector<std::string>{"closed", "hidden:closed"}));
    // Hiding follows the same one-shot rule as showing: the callback is gone after use, so the
    // repeated event below adds no entry.
    EXPECT_FALSE(transition->OnCompleteHiding);
    transition->OnCompleteHide();
    EXPECT_EQ(window->trace.size(), 2u);
    window->Dispose(true);
}

// Wraps the window's callback in one of the test's own, and checks that the completion drops
// whatever is stored at that moment, not just the window's own function.
TEST_F(WindowTest, AHandlerLeftOnTheTransitionIsDroppedByTheShowsCompletion)
{
    TracingWindow* window = Make(true);
    window->Prepare();
    window->Show();
    Frames(1);
    // A subclass that hooks the transition after the show began.
    int subclassCalls = 0;
    // A copy, captured by value below, because the member is about to be overwritten. A wrapper
    // calling through the member would call itself without end.
    const auto base = transition->OnCompleteShowing;
    transition->OnCompleteShowing = [&, base] {
        ++subclassCalls;
        base();
    };
    Frames(30);
    EXPECT_EQ(subclassCalls, 1);
    // Open proves that the wrapper passed the event on to the window's callback.
    EXPECT_EQ(window->State(), WindowState::Open);
    EXPECT_FALSE(transition->OnCompleteShowing);
    // With the callback emptied, a second event finds nothing to call and the count stays at 1.
    transition->OnCompleteShow();
    EXPECT_EQ(subclassCalls, 1);
    window->Dispose(true);
}

TEST_F(WindowTest, WithoutATransitionTheWindowLogsAndShowsAndHidesAtOnce)
{
    TestSupport::LogCapture log;
    TracingWindow* window = Make(false);
    window->Prepare();
    window->Show();
    Frames(1);
    EXPECT_EQ(window->State(), WindowState::Open) << "the window core does not wait";
    // No frames are run after this call: without a transition the state must be Closed when Hide
    // returns.
    window->Hide();
    EXPECT_EQ(window->State(), WindowState::Closed);
    // One entry from showing and one from hiding. A hook run both directly and by a later frame
    // would give more.
    EXPECT_EQ(window->trace.size(), 2u) << "each hook runs once";
    // Two errors, one for the Show and one for the Hide, each naming the window's object.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "'QuitWindow' has no content transition attached"), 2);
    window->Dispose(true);
}

// A click closes only if the button is bound, the window is open and closing by trigger is
// allowed. Each condition is switched in turn while the close count is watched.
TEST_F(WindowTest, TheCloseButtonIsBoundOnceAndAnswersOnlyWhileTheTriggerMayClose)
{
    TracingWindow* window = Make(true);
    Engine::GameObject* buttonObject = Engine::GameObject::CreateWith<Engine::RectTransform>("closeButton");
    buttonObject->GetTransform().SetParent(&window->GetTransform(), false);
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto* dummy = window->GetGameObject().AddComponent<WindowDummy>();
    dummy->closeButton = button;
    EXPECT_EQ(window->Dummy(), dummy) << "found on the window's object";

    button->OnClick().Raise();
    EXPECT_EQ(window->closes, 0) << "bound at the first preparation, not before";
    // Repeated on purpose: if each preparation added a listener, the first accepted click below
    // would count 3 closes instead of 1.
    window->Prepare();
    window->Prepare();
    window->Prepare();
    EXPECT_TRUE(window->IsPrepared);
    window->Show();
    // Locked while it shows: the trigger may not close it.
    EXPECT_FALSE(window->ClosedByTriggered());
    // The button is already bound at this point, so it is the lock during opening that swallows
    // the click.
    button->OnClick().Raise();
    EXPECT_EQ(window->closes, 0);
    Frames(31);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_TRUE(window->ClosedByTriggered());
    button->OnClick().Raise();
    EXPECT_EQ(window->closes, 1) << "three preparations, one binding";
    // The window is still Open, as its Close only counts, so this flag alone explains why the next
    // click is ignored.
    window->SetClosedByTriggered(false);
    button->OnClick().Raise();
    EXPECT_EQ(window->closes, 1);
    window->SetClosedByTriggered(true);
    button->OnClick().Raise();
    EXPECT_EQ(window->closes, 2);

    // A button set later takes the binding over.
    Engine::GameObject* otherObject = Engine::GameObject::CreateWith<Engine::RectTransform>("closeButton2");
    otherObject->GetTransform().SetParent(&window->GetTransform(), false);
    auto* other = otherObject->AddComponent<Engine::Button>();
    window->SetCloseButton(other);
    button->OnClick().Raise();
    other->OnClick().Raise();
    // Two closes so far plus one from the new button. The old button's click adds nothing, since
    // its binding was taken away.
    EXPECT_EQ(window->closes, 3);
    window->Dispose(true);
}

// A window whose listeners hear two buttons, each click's name recorded.
class ClickingWindow final : public Window {
public:
    using Window::ActAndClose;
    using Window::DetachListeners;
    using Window::ListenClick;
    using Window::ListensToClicks;
    using Window::RunOnClosed;
    using Window::StopListenedClicks;

    // Null until MakeClicking fills both. AttachListeners reads them on each call, so they must be
    // set before Prepare.
    Engine::Button* first = nullptr;
    Engine::Button* second = nullptr;
    // Names in the order of the clicks; ClickAll empties it before each round.
    std::vector<std::string> heard;
    int closes = 0;
    // Kept apart from closes: the override only counts, so a click on the close button does not
    // close the window here.
    int closeClicks = 0;

    // No window manager here: the close hides the window itself.
    void Close() override
    {
        ++closes;
        Hide();
    }

    void AttachListeners() override
    {
        // Run again on each attach. Listening to a button that is already bound replaces its
        // action, so repeated attaching does not double the clicks.
        ListenClick(first, [this] { heard.push_back("first"); });
        ListenClick(second, [this] { heard.push_back("second"); });
        // A missing button must be tolerated, or the attaching would break off before the base
        // call.
        ListenClick(nullptr, [this] { heard.push_back("none"); });
        Window::AttachListeners();
    }

protected:
    void OnCloseClick(Engine::Button*) override { ++closeClicks; }
};

class ClickingWindowTest : public WindowTest {
protected:
    // Unlike Make, adds no transition, so this window opens and closes without a clip and logs an
    // error for it.
    ClickingWindow* MakeClicking()
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("ClickingWindow");
        object->GetTransform().SetParent(layer, false);
        object->AddComponent<Engine::CanvasGroup>();
        auto* window = object->AddComponent<ClickingWindow>();
        window->first = AddButton(*window, "first");
        window->second = AddButton(*window, "second");
        // No WindowDummy is added by hand, yet the tests read this button back through
        // Dummy()->closeButton, so SetCloseButton has to leave it reachable there.
        window->SetCloseButton(AddButton(*window, "closeButton"));
        return window;
    }

    static Engine::Button* AddButton(Window& window, const char* name)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        object->GetTransform().SetParent(&window.GetTransform(), false);
        return object->AddComponent<Engine::Button>();
    }

    // Clicks both buttons in a fixed order and returns a copy of what was heard in this round
    // alone, so results compare directly and an unbound button shows up as a missing name.
    static std::vector<std::string> ClickAll(ClickingWindow& window)
    {
        window.heard.clear();
        window.first->OnClick().Raise();
        window.second->OnClick().Raise();
        return window.heard;
    }
};

// Moves the listeners through attaching, rebinding, stopping and detaching, with a round of clicks
// after each step.
TEST_F(ClickingWindowTest, ListenedClicksAreHeardOnlyWhileTheListenersAreOnAndOnceABinding)
{
    ClickingWindow* window = MakeClicking();
    const std::vector<std::string> both{"first", "second"};
    EXPECT_TRUE(ClickAll(*window).empty()) << "nothing heard before the first preparation";
    EXPECT_FALSE(window->ListensToClicks());

    window->Prepare();
    EXPECT_EQ(ClickAll(*window), both);
    EXPECT_TRUE(window->ListensToClicks());
    window->AttachListeners();
    window->AttachListeners();
    EXPECT_EQ(ClickAll(*window), both) << "bound again, each button still acts once";

    window->ListenClick(window->first, [window] { window->heard.push_back("first again"); });
    EXPECT_EQ(ClickAll(*window), (std::vector<std::string>{"first again", "second"})) << "the new action replaces the old";
    window->ListenClick(window->first, {});
    EXPECT_EQ(ClickAll(*window), (std::vector<std::string>{"second"})) << "an empty action stops that button only";
    // Attaching again restores the original actions of both buttons, whatever was replaced or
    // removed in between.
    window->AttachListeners();
    EXPECT_EQ(ClickAll(*window), both);

    // Narrower than DetachListeners: it ends the clicks added through ListenClick but not the
    // close button's, as the close click below shows.
    window->StopListenedClicks();
    EXPECT_TRUE(ClickAll(*window).empty());
    EXPECT_FALSE(window->ListensToClicks());
    window->Dummy()->closeButton->OnClick().Raise();
    EXPECT_EQ(window->closeClicks, 1) << "stopping the clicks leaves the frame's close button";

    window->AttachListeners();
    EXPECT_EQ(ClickAll(*window), both);
    window->DetachListeners();
    EXPECT_TRUE(ClickAll(*window).empty());
    window->Dummy()->closeButton->OnClick().Raise();
    // Still 1 from the earlier click: this one was not heard.
    EXPECT_EQ(window->closeClicks, 1) << "detached, the close button is off too";
    window->Dispose(true);
}

// The action and the close go together: either both happen or neither does, depending on the state
// when the call is made.
TEST_F(ClickingWindowTest, ActAndCloseActsAndClosesOnlyBeforeTheCloseHasBegun)
{
    TestSupport::LogCapture log; // no transition: the window says so
    ClickingWindow* window = MakeClicking();
    int acts = 0;
    const auto act = [&acts] { ++acts; };
    struct Case {
        const char* when;
        int actsAfter;
        int closesAfter;
    };
    // A fresh window is closed; shown it opens at once (no transition); the
    // first action starts its close, so the second does nothing.
    window->ActAndClose(act);
    EXPECT_EQ(acts, 0) << "closed";
    EXPECT_EQ(window->closes, 0) << "closed";
    // The refused call above must leave no trace: the window can still be prepared and opened
    // normally.
    window->Prepare();
    window->Show();
    Frames(3);
    ASSERT_EQ(window->State(), WindowState::Open);
    // The rows share one window. The first takes both counts from 0 to 1; the second finds the
    // close already begun and leaves them at 1.
    for (const Case& c : {Case{"open", 1, 1}, Case{"closing or closed", 1, 1}}) {
        window->ActAndClose(act);
        EXPECT_EQ(acts, c.actsAfter) << c.when;
        EXPECT_EQ(window->closes, c.closesAfter) << c.when;
        EXPECT_TRUE(window->IsClosingOrClosed()) << c.when;
    }
    // The window is closed by now, so the empty function is neither called nor followed by another
    // Close.
    window->ActAndClose({});
    EXPECT_EQ(window->closes, 1) << "no action, still no second close";
    window->Dispose(true);
}

// The slot holds at most one action for the next close. Running it uses it up, but an action it
// stores while running must survive.
TEST_F(ClickingWindowTest, TheCloseActionRunsOnceEachCloseAndOneSetByItKeepsForTheNext)
{
    TestSupport::LogCapture log; // no transition: the window says so
    ClickingWindow* window = MakeClicking();
    std::function<void()> slot;
    std::vector<std::string> ran;
    // The slot is still empty here and is filled on the next line, so it has to be read when the
    // window closes, not when this call is made. The subscription is declared after slot and ran,
    // so it is destroyed before them.
    const Engine::EventSubscription closed = window->RunOnClosed(slot);
    slot = [&] {
        ran.push_back("first");
        // Works only if the slot is emptied before its action runs. Emptied afterwards, the new
        // action would be lost and "second" would never appear.
        slot = [&ran] { ran.push_back("second"); };
    };
    window->Prepare();
    using Names = std::vector<std::string>;
    // Each opening: what has run before its close, and after it.
    const struct {
        Names before;
        Names after;
    } openings[] = {
        {{}, {"first"}},
        {{"first"}, {"first", "second"}},
        {{"first", "second"}, {"first", "second"}},
    };
    // The first close runs "first", which stores the next action; the second close runs "second",
    // which stores none; the third finds the slot empty and adds nothing.
    for (const auto& opening : openings) {
        window->Show();
        Frames(3);
        ASSERT_EQ(window->State(), WindowState::Open);
        EXPECT_EQ(ran, opening.before) << "nothing runs before the close";
        window->Close();
        EXPECT_EQ(window->State(), WindowState::Closed);
        EXPECT_EQ(ran, opening.after);
    }
    window->Dispose(true);
}

// A window keeps the texts it first read, so a language reload does not change them under it; only
// windows made later see the new ones.
TEST_F(WindowTest, LocaleKeepsTheTextsOfItsFirstReadAcrossALocaleReload)
{
    // Called for its effect alone, before the pointer from LocaleLibrary::Instance() is
    // dereferenced.
    LibraryList::Instance();
    LocaleLibrary& library = *LocaleLibrary::Instance();
    TracingWindow* window = Make(false);
    // The null result must not be remembered: the same window is asked again after loading and has
    // to find the texts.
    EXPECT_EQ(window->Locale(), nullptr) << "no locale loaded yet";

    auto english = LibrariesData::FromJson(TestSupport::ShippedLibrarySource("en"));
    auto german = LibrariesData::FromJson(TestSupport::ShippedLibrarySource("de"));
    library.Load(*english);
    const Locale::WindowsLocale* first = window->Locale();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->internetAlert.title, "No connection");
    library.Clear();
    library.Load(*german);
    // The library has been cleared and the English data is now freed, so the pointer stays usable
    // only if the window keeps the texts alive itself.
    english.reset();
    EXPECT_EQ(window->Locale(), first);
    EXPECT_EQ(window->Locale()->internetAlert.title, "No connection");
    TracingWindow* later = Make(false);
    EXPECT_EQ(later->Locale()->internetAlert.title, "Keine Verbindung") << "a window made after the reload reads the new texts";
    // The list is reached through a shared instance and outlives this test. Left filled, it would
    // break the check above that no locale is loaded when the test runs again.
    LibraryList::Instance().ClearData();
    window->Dispose(true);
    later->Dispose(true);
}

} // namespace

} // namespace WindowTests
