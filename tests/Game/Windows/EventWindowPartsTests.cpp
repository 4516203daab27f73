/*
 * Drives the event windows through GameWindowManager in a frame-stepped UI world and checks where
 * their animated parts stand before, during and after showing. The fixture gives a test its own
 * windows layer and manager. A test opens a window, steps frames so that the transition can run,
 * looks the window up by name and compares its parts with marker transforms that hold the start
 * and finish points. Clicks go to the button's own handler, so closing and the windows that follow
 * run through the manager. Frames must be stepped between an action and the check of its result.
 */
#include "Game/UI/Transitions/EventWindowTransitions.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WithImageItemTransition.h"
#include "Game/UI/Transitions/WithImageItemTransitionController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Scene/Transform.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EventWindowPartsTests {

namespace {

using Norvellan::Game::GameWindowManager;
using Norvellan::Game::PlaceholderWindow;
using Norvellan::Game::WindowState;
namespace Game = Norvellan::Game;

// Compares x and y to within 0.01 units and ignores z, so a part may differ from its marker in
// depth. The text in what tells apart the many calls made from loops.
void ExpectAt(const Engine::Transform* part, const Engine::Transform* point, const std::string& what)
{
    // A fatal assertion returns from this helper alone, not from the calling test. It keeps the
    // null pointer from being read below, and the caller then goes on with its next check.
    ASSERT_NE(part, nullptr) << what;
    ASSERT_NE(point, nullptr) << what;
    EXPECT_NEAR(part->Position().x, point->Position().x, 0.01f) << what;
    EXPECT_NEAR(part->Position().y, point->Position().y, 0.01f) << what;
}

// Every picture under the part shows a sprite of the package.
void ExpectDrawn(const Engine::GameObject& object, const std::string& what)
{
    // This reads the pictures on the object itself; the recursion below covers the children at any
    // depth. The failure text names the object holding the empty picture, so a fault deep in a
    // window can be found.
    for (const Engine::Image* image : object.GetComponents<Engine::Image>())
        EXPECT_NE(image->GetSprite(), nullptr) << what << ": " << object.Name();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        ExpectDrawn(*object.GetChildAt(i), what);
}

class EventWindowPartsTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal failure in the base SetUp returns just from that function, so it has to be asked
        // about here before anything is built on a world that did not come up.
        if (HasFatalFailure())
            return;
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
    }
    void TearDown() override
    {
        // The manager was built with raw pointers to the layer and to ui, so it goes before the
        // base class takes the world down.
        windows.reset();
        ShippedUiWorld::TearDown();
    }
    static void Click(Engine::Button* button)
    {
        // Default event data is enough here, as the handler is called directly and no hit test on
        // the screen is involved. The button must not be null.
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    PlaceholderWindow* Window(const char* name)
    {
        // The lookup finds windows that have been created, shown or closed. A missing one is a
        // non-fatal failure and comes back as null, so callers assert on the result before they
        // use it.
        PlaceholderWindow* window = windows->CachedWindow(name);
        EXPECT_NE(window, nullptr) << name;
        return window;
    }

    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
};

TEST_F(EventWindowPartsTest, TheEventWindowsBringTheirPartsInWithTheShowAndOutWithTheHide)
{
    using Moves = std::vector<std::vector<Engine::Transform*>>;
    struct Case {
        const char* window;
        // The opener takes the callback to run on closing, which lets one loop body drive windows
        // that have different open methods.
        std::function<void(GameWindowManager&, std::function<void()>)> open;
        // The moved parts and their start and finish points (the main window's
        // buttons lead on to other windows: see the next test).
        std::function<Moves(Engine::GameObject&)> moves;
    };
    // Fixes the order the loop relies on: index 0 is the moved part, 1 its start point and 2 its
    // finish point.
    auto triple = [](Engine::Transform* a, Engine::Transform* b, Engine::Transform* c) {
        return std::vector<Engine::Transform*>{a, b, c};
    };
    const std::vector<Case> cases = {
        {"WinstreakGardenWindow", [](GameWindowManager& w, auto done) { w.OpenWinstreakGardenWindow(false, done); },
         [&](Engine::GameObject& o) {
             // The parts are read through a function and not listed up front, because the window
             // and its transition component exist only once the window has been opened.
             const auto& p = o.GetComponent<Game::WinstreakGardenWindowTransition>()->BoundParts();
             return Moves{triple(p.quenna, p.quennaStart, p.quennaFinish),
                                triple(p.leftPanel, p.leftPanelStart, p.leftPanelFinish),
                                triple(p.button, p.buttonStart, p.buttonFinish)};
         }},
        {"MysteryCaseBillsWindow", [](GameWindowManager& w, auto done) { w.OpenMysteryCaseBillsWindow(false, done); },
         [&](Engine::GameObject& o) {
             const auto& p = o.GetComponent<Game::MysteryCaseBillsWindowTransition>()->BoundParts();
             return Moves{triple(p.tolvin, p.tolvinStart, p.tolvinFinish),
                                triple(p.progressPanel, p.progressPanelStart, p.progressPanelFinish)};
         }},
        {"MysteryCaseQuitWindow", [](GameWindowManager& w, auto done) { w.OpenMysteryCaseQuitWindow(false, done); },
         [&](Engine::GameObject& o) {
             const auto& p = o.GetComponent<Game::MysteryCaseQuitWindowTransition>()->BoundParts();
             return Moves{triple(p.doggy, p.doggyStart, p.doggyFinish)};
         }},
        {"HiverLeaderboardWindow", [](GameWindowManager& w, auto done) { w.OpenHiverLeaderboardWindow(false, done); },
         [&](Engine::GameObject& o) {
             const auto* t = o.GetComponent<Game::HiverLeaderboardWindowTransition>();
             return Moves{triple(t->Garvo().target, t->Garvo().startTransform, t->Garvo().finishTransform),
                                triple(t->Dog().target, t->Dog().startTransform, t->Dog().finishTransform)};
         }},
        {"HoneyRacingLeaderboardWindow",
         [](GameWindowManager& w, auto done) { w.OpenHoneyRacingLeaderboardWindow(false, done); },
         [&](Engine::GameObject& o) {
             // This window carries the same transition type as the one above, but just one of its
             // two movers is checked here.
             const auto* t = o.GetComponent<Game::HiverLeaderboardWindowTransition>();
             return Moves{triple(t->Garvo().target, t->Garvo().startTransform, t->Garvo().finishTransform)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Counted anew for each window, so a callback that runs twice shows up as 2 and is not
        // hidden by the other cases.
        int closed = 0;
        c.open(*windows, [&closed] { ++closed; });
        PlaceholderWindow* window = Window(c.window);
        ASSERT_NE(window, nullptr);
        // One frame is enough for the window to exist with its parts laid out, yet too early for
        // them to have left their start points.
        Frames(1);
        for (const auto& m : c.moves(window->GetGameObject()))
            ExpectAt(m[0], m[1], "waiting at its start");
        // Gives the show time to end. The state is asserted before the positions, so a window that
        // is still opening is reported as such and not as misplaced parts.
        Frames(30);
        ASSERT_EQ(window->State(), WindowState::Open);
        for (const auto& m : c.moves(window->GetGameObject()))
            ExpectAt(m[0], m[2], "in place once shown");
        ExpectDrawn(window->GetGameObject(), c.window);
        Click(window->OkButton());
        // The hide is animated too, so the Closed state, the callback and the return of the parts
        // are checked after these frames.
        Frames(30);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(window->State(), WindowState::Closed);
        // The window object outlives its closing in the manager's cache, which is why its parts
        // can still be read. Being back at the start lets a later show begin from the right place.
        for (const auto& m : c.moves(window->GetGameObject()))
            ExpectAt(m[0], m[1], "back at its start");
    }
}

TEST_F(EventWindowPartsTest, TheMysteryCaseStartWindowLeadsToItsMainWindowAndOnToBillsOrQuit)
{
    // Both branches run on the same manager, so the second pass also shows that the start and main
    // windows can be opened again after a full round.
    for (const bool bills : {true, false}) {
        int chainDone = 0;
        windows->OpenMysteryCaseStartEventWindow(true, [&chainDone] { ++chainDone; });
        Frames(30);
        PlaceholderWindow* start = Window("MysteryCaseStartEventWindow");
        ASSERT_NE(start, nullptr);
        const auto& doggy = start->GetGameObject().GetComponent<Game::MysteryCaseStartEventWindowTransition>()->BoundParts();
        ExpectAt(doggy.doggy, doggy.doggyFinish, "the dog walked in");
        Click(start->OkButton());
        // Checked before any frame is stepped: the callback has to run within the click itself,
        // not when the hide animation ends.
        EXPECT_EQ(chainDone, 1) << "the chain goes on when the start window closes";
        // Covers the hide of the start window and the show of the main one, which opens without a
        // call from the test.
        Frames(40);
        PlaceholderWindow* main = Window("MysteryCaseMainWindow");
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(main->State(), WindowState::Open);
        const auto& parts = main->GetGameObject().GetComponent<Game::MysteryCaseMainWindowTransition>()->BoundParts();
        ExpectAt(parts.doggy, parts.doggyFinish, "the dog walked in");
        ExpectAt(parts.rewardsPanel, parts.rewardsPanelFinish, "the rewards came in");
        ExpectAt(parts.progressPanel, parts.progressPanelFinish, "the progress came up");
        ExpectDrawn(main->GetGameObject(), "main window");
        // An alpha of 1 means the bubble has faded in completely by the time the window counts as
        // open.
        EXPECT_FLOAT_EQ(main->GetTransform().Find("bubble")->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(),
                        1.0f);
        // OK leads to the bills window and Cancel to the quit window.
        Click(bills ? main->OkButton() : main->CancelButton());
        Frames(40);
        PlaceholderWindow* next = Window(bills ? "MysteryCaseBillsWindow" : "MysteryCaseQuitWindow");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->State(), WindowState::Open);
        // The follow-up is closed so that the next pass does not start with a window still on
        // screen.
        Click(next->OkButton());
        Frames(30);
    }
}

// The location's chain queues its next window as the start window closes:
// the main window's bills or quit window waits behind that one, so the back
// key never closes a window hidden under the one on screen.
TEST_F(EventWindowPartsTest, TheMysteryCaseBillsOrQuitWindowWaitsForTheWindowQueuedBeforeIt)
{
    for (const bool bills : {true, false}) {
        const char* followUp = bills ? "MysteryCaseBillsWindow" : "MysteryCaseQuitWindow";
        // The garden window is queued from inside the closing callback, so it is in the queue
        // before the main window is even answered and must come ahead of the follow-up.
        windows->OpenMysteryCaseStartEventWindow(true, [this] { windows->OpenWinstreakGardenWindow(true, nullptr); });
        Frames(30);
        Click(Window("MysteryCaseStartEventWindow")->OkButton());
        Frames(40);
        PlaceholderWindow* main = Window("MysteryCaseMainWindow");
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(main->State(), WindowState::Open);
        Click(bills ? main->OkButton() : main->CancelButton());
        Frames(40);
        PlaceholderWindow* garden = Window("WinstreakGardenWindow");
        ASSERT_NE(garden, nullptr);
        EXPECT_EQ(garden->State(), WindowState::Open) << followUp;
        // Asks the manager directly and not through Window, since null is a good answer here: a
        // follow-up still in the queue may not have been created yet.
        const PlaceholderWindow* shownBehind = windows->CachedWindow(followUp);
        EXPECT_TRUE(!shownBehind || shownBehind->State() == WindowState::Closed) << followUp << " waits its turn";
        // The back key asks the topmost window to close.
        windows->CloseCurrent(false);
        Frames(40);
        EXPECT_EQ(garden->State(), WindowState::Closed) << "the back key closed the window on screen, " << followUp;
        // With the garden window gone, the follow-up is the next in the queue and opens by itself.
        PlaceholderWindow* next = Window(followUp);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->State(), WindowState::Open);
        windows->CloseCurrent(false);
        Frames(40);
        EXPECT_EQ(next->State(), WindowState::Closed);
        // Nothing may be left open or the second pass would begin behind a leftover window.
        EXPECT_FALSE(windows->HasOpenedWindows()) << followUp;
    }
}

TEST_F(EventWindowPartsTest, TheWithImageOfferShowsItsHeadAndItemsOneAfterAnother)
{
    windows->OpenWithImageSpecialOfferWindow(false, nullptr);
    PlaceholderWindow* window = Window("WithImageSpecialOfferWindow");
    ASSERT_NE(window, nullptr);
    auto* controller = window->GetGameObject().GetComponent<Game::WithImageItemTransitionController>();
    ASSERT_NE(controller, nullptr);
    const auto& items = controller->ItemTransitions();
    ASSERT_EQ(items.size(), 3u) << "a tile for each part";
    Frames(1);
    // After one frame no tile has started to grow, so all three are still at scale 0.
    for (const auto* item : items)
        EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 0.0f) << "hidden until its turn";
    // 0.3 s at 30 frames a second: the first item is in, the last not yet.
    Frames(10);
    EXPECT_FLOAT_EQ(items[0]->GetTransform().LocalScale().x, 1.0f);
    // Eleven frames have passed by now. The tiles start one after another, so the first is at full
    // size while the third is still below half.
    EXPECT_LT(items[2]->GetTransform().LocalScale().x, 0.5f);
    Frames(30);
    for (const auto* item : items)
        EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 1.0f);
    // The offer picture belongs to the final phase and stays inactive while the tiles are shown.
    EXPECT_FALSE(controller->OfferPicTransition()->GetGameObject().ActiveSelf());
    ExpectDrawn(window->GetGameObject(), "with-image offer");

    // Turning an item over shows its taken face; the final phase brings the picture.
    int turned = 0;
    // The index counts from 0, so 2 turns over the last of the three tiles. The callback reports
    // the end of the turn, not its start.
    controller->Rotate(2, [&turned] { ++turned; });
    Frames(20);
    EXPECT_EQ(turned, 1);
    EXPECT_TRUE(items[2]->GetTransform().Find("front")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(items[2]->GetTransform().Find("back")->GetGameObject().ActiveSelf());
    int final = 0;
    controller->Final([&final] { ++final; });
    Frames(40);
    EXPECT_EQ(final, 1);
    EXPECT_TRUE(controller->OfferPicTransition()->GetGameObject().ActiveSelf());
    // The final phase swaps the tiles for the picture: the picture becomes active and the first
    // tile is switched off.
    EXPECT_FALSE(items[0]->GetGameObject().ActiveSelf());
}

} // namespace

} // namespace EventWindowPartsTests
