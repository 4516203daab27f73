/*
 * Checks where a press of the back key ends up and how the HUD follows scene and window changes.
 * The back key tests put something on screen, press once and see what reacted: an open overlay, a
 * curtain or an overlay panel each comes before a window, and the quit window comes last. The
 * scene tests switch the controller between location, level, event and empty and then read panel
 * states or the location's HUD process. Settle lets started transitions finish, so a check placed
 * before it looks at what happens within the call itself.
 */
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/Components/DecorSelector.h"
#include "Game/UI/Components/LevelPopupText.h"
#include "Game/UI/CutsceneHider.h"
#include "Game/UI/HiderController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Overlays/LevelWinOverlay.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/OverlayPanel.h"
#include "Game/UI/Presenters/DecorSelectorPresenter.h"
#include "Game/UI/Presenters/LevelPopupTextPresenter.h"
#include "Game/Windows/WindowsHider.h"
#include "GameUiWorld.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/TutorialSteps.h"

#include <gtest/gtest.h>

namespace GameUIControllerTests {

namespace {

using namespace Norvellan;
using Game::GameUIController;
using Game::PanelState;

// Only counts the request and does not close, so the panel stays in the active list until the test
// takes it out.
class CountingOverlayPanel : public Game::OverlayPanel {
public:
    int closeTriggered = 0;
    void OnCloseTriggered() override { ++closeTriggered; }
};

// A package whose curtain is a bare object.
class CurtainFactory : public TestSupport::EmptyAssetFactory {
public:
    // Answers each name with an empty object under the given parent. The using line below keeps
    // the base's other overloads visible, which this override would otherwise hide.
    Engine::GameObject* InstantiateObject(const std::string& name, Engine::Transform* parent, bool) override
    {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    }
    using EmptyAssetFactory::InstantiateObject;
};

class GameUIControllerTest : public TestSupport::GameUiWorld {
protected:
    // Returns once the opening has settled. A test that has to look at the very moment of opening
    // calls Open itself and skips the Settle.
    TestSupport::TestWindow* OpenWindow(const char* name)
    {
        TestSupport::TestWindow* window = MakeWindow(name);
        static_cast<Game::WindowManager&>(*windows).Open(window, false);
        Settle();
        return window;
    }
    // The lives panel speaks for the whole location HUD here.
    bool LocationHudShown() { return Panels().livesPanel->State() == PanelState::Shown; }
};

TEST_F(GameUIControllerTest, BackKeyHidesTheCurrentOverlayButLeavesTheBankLoadingOneAndAsksTheAdvertOne)
{
    Game::Overlay* loading = Overlays().ShowSmthLoadingOverlay();
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), loading);
    EXPECT_TRUE(loading->IsShowing());
    int loadingHidden = 0;
    // The key left this overlay up, so it is hidden by its own call, which has to report back once
    // before the next overlay is shown.
    Overlays().HideSmthLoadingOverlay([&] { ++loadingHidden; });
    Settle();
    EXPECT_EQ(loadingHidden, 1);

    int advertDone = 0;
    Overlays().ShowLevelDoneAdOverlay([&] { ++advertDone; });
    Settle();
    PressBack();
    Settle();
    // One press both finishes the advert overlay and runs its callback.
    EXPECT_EQ(advertDone, 1);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);

    int winDone = 0;
    Overlays().ShowLevelWinOverlay([&] { ++winDone; });
    Settle();
    // An open window under the overlay stays: the overlay is the first rule.
    TestSupport::TestWindow* window = OpenWindow("UnderWindow");
    PressBack();
    Settle();
    EXPECT_EQ(winDone, 1);
    EXPECT_TRUE(windows->HasOpenedWindows());
    // The first press was used up by the overlay. With that gone, the same key now reaches the
    // window.
    PressBack();
    Settle();
    EXPECT_FALSE(windows->HasOpenedWindows());
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
}

TEST_F(GameUIControllerTest, BackKeyWaitsOnlyWhileTheJackpotOverlayIsOpen)
{
    int jackpotDone = 0;
    int dropDone = 0;
    Overlays().ShowJackpotOverlay([&] { ++jackpotDone; });
    Settle();
    // Credited by its giver: the overlay needs no player.
    Game::Drops coins = Game::Drops::CreateMoneyDrop(50, 0, 0, 0);
    Overlays().ShowAdsRewardOverlay(coins, "", 5, [&] { ++dropDone; });
    Settle();
    // The reward is the current overlay, but the jackpot beneath it is still open, and that alone
    // makes the key wait.
    PressBack();
    Settle();
    EXPECT_EQ(dropDone, 0);
    // Hidden by a tap, the reward hands the current role back to the jackpot.
    Overlays().CachedDropOverlay()->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(dropDone, 1);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), Overlays().JackpotOverlay());
    Overlays().JackpotOverlay()->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(jackpotDone, 1);
    EXPECT_FALSE(Overlays().JackpotOverlay()->IsOpened);

    // Once it has closed, the key reaches the other overlays again.
    Overlays().ShowAdsRewardOverlay(coins, "", 6, [&] { ++dropDone; });
    Settle();
    PressBack();
    Settle();
    // One from the tap earlier and one from this press.
    EXPECT_EQ(dropDone, 2);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
}

TEST_F(GameUIControllerTest, BackKeyBelowTheOverlaysFirstRuleWins)
{
    // The loader curtain up: the window under it stays.
    OpenWindow("CurtainedWindow");
    // Closing the loader means covering the screen, and opening it means uncovering. While it
    // covers, the key must not reach what lies beneath.
    Game::LoaderOverlayManager::Instance().CloseLoader(Game::LoaderOverlayManager::EClosePlace::Transition, nullptr);
    Settle();
    PressBack();
    Settle();
    EXPECT_TRUE(windows->HasOpenedWindows());
    Game::LoaderOverlayManager::Instance().OpenLoader(nullptr);
    Settle();

    // The start-up curtain up: the window under it stays until it has lifted.
    {
        // Declared before the controller that holds a pointer to it, so it is destroyed after it.
        CurtainFactory factory;
        Game::HiderController hiders(upper, &factory);
        Game::CutsceneHider* curtain = hiders.CreateCutsceneHider(5.0f);
        ASSERT_NE(curtain, nullptr);
        curtain->Show();
        // Pressed without a Settle after Show: the curtain has to hold the key back from the
        // moment it is shown.
        PressBack();
        Settle();
        EXPECT_TRUE(windows->HasOpenedWindows()) << "closed under the curtain";
        hiders.Hide();
        Settle();
    }

    // An overlay panel before the window.
    Engine::GameObject* panelObject = Engine::GameObject::CreateWith<Engine::RectTransform>("OverlayPanel", lower);
    auto* panel = panelObject->AddComponent<CountingOverlayPanel>();
    // Registered by hand. The window opened at the start is still there, so the next press has to
    // choose between the two.
    Panels().ActiveOverlayPanels.push_back(panel);
    PressBack();
    EXPECT_EQ(panel->closeTriggered, 1);
    EXPECT_TRUE(windows->HasOpenedWindows());
    // Taken off the list before Dispose, so that the list never holds a disposed panel.
    Panels().ActiveOverlayPanels.clear();
    panel->Dispose();

    // The window: asked to close.
    PressBack();
    Settle();
    EXPECT_FALSE(windows->HasOpenedWindows());

    // A chain with no window: nothing, not even the quit window.
    windows->HasWindowsChain = true;
    PressBack();
    windows->HasWindowsChain = false;
    EXPECT_TRUE(requests.empty());

    // In a level without a round in progress nothing opens either.
    ui->SwitchToLevel(false);
    PressBack();
    EXPECT_TRUE(requests.empty());
}

TEST_F(GameUIControllerTest, QuitWindowCancelShowsTheTutorialAgainAndConfirmQuits)
{
    // A step with the hider on, hidden by the window.
    Game::TutorialLibItem item = TestSupport::TutorialItem(1, Game::StepType::NotMatch3, Game::TriggerType::LevelWin);
    item.needHider = true;
    TestSupport::TutorialWorld world{{item}};
    Game::TutorialController& tutorial = world.controller;
    tutorial.Activate();
    tutorial.ShowStep(tutorial.FindStep(1), false);
    // Puts the hider into the state an opened window leaves it in, so that showing it again can be
    // seen.
    Game::TutorialController::HideTutorial();
    // A reference to the live presenter state, so the later checks read its current value and not
    // a copy.
    const auto& shown = dynamic_cast<const Game::TutorialPresentationState&>(tutorial.Presenter());
    ASSERT_FALSE(shown.hiderObjectActive);
    int quits = 0;
    // Replaced so that a confirm is counted instead of ending the test process.
    ui->quitApplication = [&] { ++quits; };
    // Without the control library's useAppQuit the back key does nothing.
    PressBack();
    EXPECT_TRUE(requests.empty());

    Game::LibraryList::Instance();
    const auto document = Game::LibrariesData::FromJson(R"({"control":{"client":{"useAppQuit":true}}})");
    // Each library gets the same document, though it holds nothing but the control section.
    for (const auto& library : Game::LibraryList::Instance().Items())
        library->Load(*document);
    PressBack();
    ASSERT_EQ(requests, (std::vector<std::string>{Game::GameWindowManager::QUIT_WINDOW}));
    // answers keeps one reply callback for each requested window, in the order of requests, so
    // index 0 answers the first quit window.
    answers[0](Game::GameWindowManager::CHOICE_CANCEL);
    EXPECT_TRUE(shown.hiderObjectActive);
    // Hidden again so that the confirm below starts from the same state. Without this the hider
    // would still be on from the cancel, and the last check on it could not hold.
    Game::TutorialController::HideTutorial();
    EXPECT_EQ(quits, 0);
    PressBack();
    ASSERT_EQ(answers.size(), 2u);
    answers[1](Game::GameWindowManager::CHOICE_CONFIRM);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(shown.hiderObjectActive) << "only the cancel shows it again";
    EXPECT_NE(Core::Syslog::AppLog().find(GameUIController::APP_EXIT_LOG), std::string::npos);
    // The list is shared across tests and was loaded from this test's local document, so it is
    // emptied before that goes.
    Game::LibraryList::Instance().ClearData();
}

TEST_F(GameUIControllerTest, DeactivateLeavesOtherBackKeySubscribers)
{
    int previewClosed = 0;
    const Engine::EventHandle preview = GameUIController::OnEscapeDown().Add([&] { ++previewClosed; });
    // The event is static and shared, so the controller may stop reading the key but must not
    // clear the event: that would drop the preview's handler too.
    ui->Deactivate();
    PressBack();
    EXPECT_EQ(previewClosed, 0);
    // The key is no longer read while inactive; the subscriber is still there.
    GameUIController::OnEscapeDown().Raise();
    EXPECT_EQ(previewClosed, 1);
    ui->Activate();
    PressBack();
    EXPECT_EQ(previewClosed, 2);
    // The handler captures a local by reference, so it has to be off the event before the test
    // returns.
    GameUIController::OnEscapeDown().Remove(preview);
}

TEST_F(GameUIControllerTest, SwitchToLocationWithAWindowOpenShowsTheLocationUiOnceAfterTheLastClose)
{
    TestSupport::TestWindow* window = OpenWindow("OpenWindow");
    ui->SwitchToLocation();
    Settle();
    // Null says that no HUD process has been built at all, which differs from one that was built
    // and is waiting.
    EXPECT_EQ(ui->ShowQuillmereUIParallelProcess(), nullptr);
    EXPECT_FALSE(LocationHudShown());
    // This is the last open window, so its closing is what starts the HUD process that the switch
    // held back.
    windows->Close(window);
    Settle();
    Core::ParallelProcess* process = ui->ShowQuillmereUIParallelProcess();
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->CurrentState(), Core::Process::State::Complete);
    EXPECT_TRUE(LocationHudShown());
    EXPECT_EQ(Panels().levelStartPanel->State(), PanelState::Shown);
}

TEST_F(GameUIControllerTest, AWindowOpeningKillsTheHudProcessThatWaitsForItsChain)
{
    // A chain still running: the location's chain waits behind it.
    Core::Process::DoneCallback finishFirst;
    auto first = std::make_shared<Core::SerialProcess>();
    // The action ends only when done is called. Keeping the callback lets the test decide when the
    // first chain finishes.
    first->AddAsyncAction([&](Core::Process::DoneCallback done) { finishFirst = std::move(done); });
    windows->BeginWindowChainProcess(first, [] {});
    Settle();
    ASSERT_TRUE(finishFirst);
    ui->SwitchToLocation();
    Core::ParallelProcess* waiting = ui->ShowQuillmereUIParallelProcess();
    ASSERT_NE(waiting, nullptr);
    Settle();
    // Built but not started: it stands behind the first chain, which is still running.
    EXPECT_EQ(waiting->CurrentState(), Core::Process::State::Standby);
    TestSupport::TestWindow* window = MakeWindow("ChainWindow");
    static_cast<Game::WindowManager&>(*windows).Open(window, false);
    // Checked without a Settle, because the abort happens inside Open. Were it left until later,
    // the end of the chain could start the HUD under the window.
    EXPECT_EQ(waiting->CurrentState(), Core::Process::State::Aborted);
    // The variable is emptied before the call, so the callback runs once and whatever it holds is
    // released right after.
    std::exchange(finishFirst, nullptr)();
    Settle();
    // The chain's end found it aborted: the HUD stays down under the window.
    EXPECT_EQ(ui->ShowQuillmereUIParallelProcess(), waiting);
    EXPECT_FALSE(LocationHudShown());
    windows->Close(window);
    Settle();
    EXPECT_FALSE(windows->HasWindowsChain);
}

TEST_F(GameUIControllerTest, TheLastWindowClosingOnAnIdleLocationRebuildsTheHudOnClosingAndOnClosed)
{
    // Without an open window, the switch to an active location scene shows the HUD at once; the
    // window opened next takes it down again.
    Game::LocationScene location(1);
    Game::SceneController::ActivateScene(&location);
    ui->SwitchToLocation();
    Settle();
    TestSupport::TestWindow* window = OpenWindow("LastWindow");
    EXPECT_FALSE(LocationHudShown());
    // After the controller's own handlers, which were subscribed first.
    std::vector<Core::ParallelProcess*> built;
    // Each handler runs after the controller's own for the same event, so it records the process
    // the controller has just built.
    const Engine::EventHandle closing
        = windows->OnAllWindowsClosingEvent.Add([&] { built.push_back(ui->ShowQuillmereUIParallelProcess()); });
    const Engine::EventHandle closed
        = windows->OnAllWindowsClosedEvent.Add([&] { built.push_back(ui->ShowQuillmereUIParallelProcess()); });
    windows->Close(window);
    Settle();
    ASSERT_EQ(built.size(), 2u);
    ASSERT_NE(built[0], nullptr);
    // Closing builds one process and closed builds another in its place, so the pointers differ
    // and the second is the one that stays.
    EXPECT_NE(built[0], built[1]);
    EXPECT_EQ(ui->ShowQuillmereUIParallelProcess(), built[1]);
    EXPECT_TRUE(LocationHudShown());
    windows->OnAllWindowsClosingEvent.Remove(closing);
    windows->OnAllWindowsClosedEvent.Remove(closed);
    // The scene is a local, so it is taken out of the scene controller before it is destroyed.
    Game::SceneController::DeactivateScene(&location);
}

TEST_F(GameUIControllerTest, TheLevelHudFollowsTheLastSceneState)
{
    struct Case {
        // The switch made before the level, held as a member pointer so that each row can name its
        // own.
        void (GameUIController::*before)();
        bool debugMode;
        bool idPanel;
        bool infoPanel;
    };
    // A showroom event shows only the id panel, a hardcore event both panels, and a location only
    // the info panel. The last row repeats the showroom with debug mode on, which gives the
    // location's result instead.
    const Case cases[] = {
        {&GameUIController::SwitchToShowroomEvent, false, true, false},
        {&GameUIController::SwitchToHardcoreEvent, false, true, true},
        {&GameUIController::SwitchToLocation, false, false, true},
        {&GameUIController::SwitchToShowroomEvent, true, false, true},
    };
    for (const Case& c : cases) {
        (ui.get()->*c.before)();
        // The empty state in between shows that the level goes by the last scene it remembers, not
        // by the state it comes from.
        ui->SwitchToEmpty();
        Settle();
        ui->SwitchToLevel(c.debugMode);
        Settle();
        EXPECT_EQ(ui->UIState(), GameUIController::EUIState::level);
        EXPECT_EQ(Panels().levelIdPanel->State() == PanelState::Shown, c.idPanel);
        EXPECT_EQ(Panels().levelInfoPanel->State() == PanelState::Shown, c.infoPanel);
        EXPECT_TRUE(Panels().levelConditionPanel->IsShown());
        EXPECT_FALSE(LocationHudShown());
    }
    ui->SwitchToEmpty();
    // Read without a Settle: the condition panel is down as soon as the switch returns.
    EXPECT_FALSE(Panels().levelConditionPanel->IsShown());
}

TEST_F(GameUIControllerTest, PopUpTextsShowOnlyWhileTheLevelUiIsUp)
{
    Game::LevelPopupTextPresenter& popups = ui->LevelPopupTextPresenter();
    // Outside a level the call is dropped and not kept for later, so the count stays at 0 and no
    // text turns up once the level begins.
    popups.ShowNoMoves();
    EXPECT_EQ(popups.ShownCount(), 0);
    EXPECT_EQ(popups.Popup()->ShownText(), "");
    ui->SwitchToLevel(false);
    popups.ShowNoMoves();
    // No locale library here: the key stands for its text.
    EXPECT_EQ(popups.Popup()->ShownText(), Game::LevelPopupTextPresenter::NO_MOVES);
    popups.ShowReshuffle();
    // The new text replaces the one before it, and the separate item for no moves goes off with
    // it.
    EXPECT_EQ(popups.Popup()->ShownText(), Game::LevelPopupTextPresenter::RESHUFFLE);
    EXPECT_FALSE(popups.Popup()->NoMovesItem()->ActiveSelf());
    ui->SwitchToLocation();
    EXPECT_EQ(popups.Popup()->ShownText(), "");
    popups.ShowReshuffle();
    // Two calls were made inside the level and two outside it; only the inner two count.
    EXPECT_EQ(popups.ShownCount(), 2);
}

TEST_F(GameUIControllerTest, TheDecorSelectorsLocksBalance)
{
    Game::HudPanel* quest = Panels().questPanel;
    Game::HudPanel* start = Panels().levelStartPanel;
    // Taken as a baseline, so the checks hold whatever locks the panels already carry.
    const int questLocks = quest->InteractionLockCount();
    const int startLocks = start->InteractionLockCount();
    Game::DecorSelectorPresenter& selector = ui->DecorSelectorPresenter();
    // A Hide with no Show before it has no lock to give back and must leave the counts alone.
    selector.Hide();
    EXPECT_EQ(quest->InteractionLockCount(), questLocks);
    selector.Show({300.0f, 200.0f});
    EXPECT_TRUE(selector.Selector()->GetGameObject().ActiveSelf());
    EXPECT_EQ(quest->InteractionLockCount(), questLocks + 1);
    EXPECT_EQ(start->InteractionLockCount(), startLocks + 1);
    selector.Hide();
    // The second Hide must not release again. With one lock taken and two released, the count
    // would miss the baseline and another owner's lock could be lost.
    selector.Hide();
    EXPECT_EQ(quest->InteractionLockCount(), questLocks);
    EXPECT_EQ(start->InteractionLockCount(), startLocks);
    EXPECT_FALSE(selector.Selector()->GetGameObject().ActiveSelf());
}

TEST_F(GameUIControllerTest, WithoutCurtainTemplatesTheLoaderFadesInOverHalfASecondAndRecordsWhereItClosed)
{
    Game::LoaderOverlayManager& loader = Game::LoaderOverlayManager::Instance();
    int closed = 0;
    loader.CloseLoader(Game::LoaderOverlayManager::EClosePlace::Win, [&] { ++closed; });
    // The loader counts as covering from the call on, and the windows are locked with it, though
    // the callback waits for the fade to end.
    EXPECT_TRUE(loader.LoaderCovers());
    EXPECT_TRUE(windows->Hider()->IsLocked());
    Frames(24);
    EXPECT_EQ(closed, 0);
    // 24 frames are still short of the fade's end; with these 8, 32 in all, it is past.
    Frames(8);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(windows->Hider()->IsLocked()) << "unlocked once covered";
    EXPECT_EQ(loader.LastClosePlace(), Game::LoaderOverlayManager::EClosePlace::Win);
    int opened = 0;
    loader.OpenLoader([&] { ++opened; });
    // The same 32 frames are enough for the way back, after which the loader no longer covers.
    Frames(32);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(loader.LoaderCovers());
}

} // namespace

} // namespace GameUIControllerTests
