/*
 * Drives the game's system windows (alerts, questions, the save choice, nickname, download and
 * notices) and the fatal error overlay, and checks what they show and which callbacks run. A
 * window test opens its window through the manager, runs frames until the opening has settled,
 * finds the component by template name in the window cache, presses its buttons and runs frames
 * again before it reads the state. A closed window stays cached and inactive, so one pointer
 * serves several openings and leftovers of an earlier opening can show up in a later one. The
 * fixture owns the manager and the English texts; tests that need a real canvas replace the
 * manager first. The blocked-window flag, the scene controller and the analytics recorder are
 * shared beyond one window, so they are put back by hand.
 */
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/AdsData.h"
#include "Game/App.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Debugging/SkipperWidget.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/Responses/ResponseGame.h"
#include "Game/UI/Overlays/FatalErrorOverlay.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Game/Windows/AlertWindow.h"
#include "Game/Windows/AvatarNicknameWindow.h"
#include "Game/Windows/BundlesDownloadWindow.h"
#include "Game/Windows/ConfirmWindow.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/InAppNotImplementedWindow.h"
#include "Game/Windows/InAppResultWindow.h"
#include "Game/Windows/InternetAlertWindow.h"
#include "Game/Windows/NoAdsWindow.h"
#include "Game/Windows/OstrellaAuthorizationWindow.h"
#include "Game/Windows/VersionAlertWindow.h"
#include "Game/Windows/VersionControlItem.h"
#include "Game/Windows/VersionControlWindow.h"
#include "Game/Windows/WebGLAlertWindow.h"
#include "Game/Windows/WebInternetAlertWindow.h"
#include "Game/Windows/WindowsHider.h"
#include "Render/Sprite.h"
#include "Storage/File.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"
#include "Support/ShippedLocale.h"
#include "Support/ShippedUiWorld.h"
#include "Support/TimeZone.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/InputField.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SystemWindowsTests {

namespace {

using Norvellan::Game::AlertWindow;
using Norvellan::Game::ConfirmWindow;
using Norvellan::Game::GameWindowManager;
using Norvellan::Game::InternetAlertWindow;
using Norvellan::Game::PlayerData;
using Norvellan::Game::VersionAlertWindow;
using Norvellan::Game::VersionControlWindow;
using Norvellan::Game::WebInternetAlertWindow;
using Norvellan::Game::WebLevelAlertWindow;
using ControlData = Norvellan::Game::Server::InitConnectionResponse::InitControlData;
using Norvellan::Game::WindowState;

// The game's window manager on a windows layer with the shipped UI package
// and the shipped English texts.
class SystemWindowsTest : public TestSupport::ShippedUiWorld {
protected:
    // The order matters: the base world provides the UI package, then come the texts, then the
    // layer, and the manager last because it takes pointers to both the layer and the package.
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal failure inside the base SetUp returns only from that function. Without this
        // check the rest would run on a world that was never finished, with a package pointer that
        // may be null.
        if (HasFatalFailure())
            return;
        // Called for its effect alone, the result is dropped. TearDown clears the data of this
        // same list, so nothing loaded here reaches the next test.
        Norvellan::Game::LibraryList::Instance();
        // Kept in a fixture member so that the loaded data has an owner for the whole test and not
        // just for this call.
        texts = TestSupport::LoadShippedLocale("en");
        // A bare layer with no canvas above it. That is enough to open and press windows; tests
        // that take a shot build a new manager on a layer of a real canvas.
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<GameWindowManager>(layer, ui.get());
    }
    // Undoes SetUp in reverse: shared flag, manager, library data, then the base world.
    void TearDown() override
    {
        // A static flag, so it outlives the manager. Left set by a test that stopped early, it
        // would keep close-all from working in the tests after it.
        GameWindowManager::hasBlockedWindow = false;
        // The manager holds a plain pointer to the package the base world owns, so it has to go
        // before the base TearDown.
        windows.reset();
        Norvellan::Game::LibraryList::Instance().ClearData();
        ShippedUiWorld::TearDown();
    }
    // Calls the button's handler directly, so no hit test on the screen takes part and a press
    // lands even while a window is hiding. On a null button the assertion ends only this helper;
    // the test itself goes on with a recorded failure.
    static void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // Reads the text of the child named label. Nothing is checked on the way, so the button must
    // not be null and must have that child with a text on it.
    static std::string Label(Engine::Button* button)
    {
        return button->GetTransform().Find("label")->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    // Looks a window up by its template's name. Null means either that nothing is cached under the
    // name or that the cached object has no such component, so callers assert on it before use.
    template <typename T>
    static T* Cached(const char* templateName)
    {
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(templateName);
        return object ? object->GetComponent<T>() : nullptr;
    }

    std::shared_ptr<Norvellan::Game::LibrariesData> texts;
    // Not owned: the object belongs to the scene, the fixture only points at its transform.
    Engine::Transform* layer = nullptr;
    std::unique_ptr<GameWindowManager> windows;
};

// Each alert and question opens its own template with the shipped texts and
// its picture; its button runs the opening's action once, then it is parked.
TEST_F(SystemWindowsTest, EachAlertAndQuestionShowsItsTextsAndPictureAndItsButtonAnswersOnce)
{
    // One row per opener and button. The opener is handed both actions, so a row can prove that
    // the pressed button ran its own action and that the other stayed silent.
    struct Case {
        const char* name;
        std::function<void(GameWindowManager&, std::function<void()>, std::function<void()>)> open;
        const char* templateName;
        const char* title;
        const char* button;
        // The expected sprite's name, or null where the opening brings no picture.
        const char* icon;
        // The action the button runs: the first (ok, confirm) or the second (cancel).
        bool pressesFirst;
    };
    // The openers do not agree on argument order: OpenConfirmWindow takes confirm before cancel,
    // while OpenQuitWindow and OpenLibraryUpdateWindow take cancel before confirm. The lambdas
    // always receive confirm first, so the first counter means confirm in every question row.
    const std::vector<Case> cases = {
        {"session error", [](GameWindowManager& w, auto ok, auto) { w.OpenSessionErrorWindow(ok, false); },
         AlertWindow::PREFAB, "Leave the game?", AlertWindow::OK_BUTTON, GameWindowManager::ICON_QUIT, true},
        {"app version", [](GameWindowManager& w, auto ok, auto) { w.OpenAppVersionErrorWindow("Update", "New version", "Get", ok, false); },
         AlertWindow::PREFAB, "Update", AlertWindow::OK_BUTTON, GameWindowManager::ICON_VERSION, true},
        {"purchase", [](GameWindowManager& w, auto ok, auto) { w.OpenIAPAlertWindow("OpenBankWindow", ok, false); },
         Norvellan::Game::IAPAlertWindow::PREFAB, "Shop closed", InternetAlertWindow::OK_BUTTON,
         "ui-windows-purchase", true},
        {"internet", [](GameWindowManager& w, auto ok, auto) { w.OpenInternetAlertWindow(ok, false); },
         InternetAlertWindow::PREFAB, "No connection", InternetAlertWindow::OK_BUTTON, "ui-windows-no-connection", true},
        {"quit confirm", [](GameWindowManager& w, auto confirm, auto cancel) { w.OpenQuitWindow(cancel, confirm, false); },
         ConfirmWindow::PREFAB, "Leave the game?", ConfirmWindow::CONFIRM_BUTTON, GameWindowManager::ICON_QUIT, true},
        {"quit stay", [](GameWindowManager& w, auto confirm, auto cancel) { w.OpenQuitWindow(cancel, confirm, false); },
         ConfirmWindow::PREFAB, "Leave the game?", ConfirmWindow::CANCEL_BUTTON, GameWindowManager::ICON_QUIT, false},
        {"library retry", [](GameWindowManager& w, auto confirm, auto cancel) {
             // This question has no picture, and it opens on the template the quit question has
             // just used with one. It therefore also checks that the old picture does not stay
             // behind.
             w.OpenConfirmWindow("No connection", "The game's files could not be downloaded. Check your connection and try again.",
                                 "Retry", "Later", confirm, cancel, false, false); },
         ConfirmWindow::PREFAB, "No connection", ConfirmWindow::CONFIRM_BUTTON, nullptr, true},
        {"library update", [](GameWindowManager& w, auto confirm, auto cancel) {
             // Cancel goes in before confirm here. Swapped, the code would still compile, as both
             // have the same type, and the counters would come out exchanged.
             w.OpenLibraryUpdateWindow("New content", "Update now?", "Update", "Later", cancel, confirm, false, false); },
         ConfirmWindow::PREFAB, "New content", ConfirmWindow::CONFIRM_BUTTON, GameWindowManager::ICON_VERSION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int first = 0, second = 0;
        // All rows share one manager, so rows with the same template reuse one cached window, and
        // each opening has to replace the texts, picture and actions of the row before.
        c.open(*windows, [&first] { ++first; }, [&second] { ++second; });
        // The object is already in the cache right after the call; only its opening needs the
        // frames that follow.
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(c.templateName);
        ASSERT_NE(object, nullptr);
        Frames(20);
        auto* window = object->GetComponent<Norvellan::Game::BaseWindow>();
        ASSERT_EQ(window->State(), WindowState::Open);
        auto* title = object->GetTransform().Find("title")->GetGameObject().GetComponent<Engine::Text>();
        EXPECT_EQ(title->GetText(), c.title);
        auto* picture = object->GetTransform().Find("picture")->GetGameObject().GetComponent<Engine::Image>();
        // Without an expected picture there is no sprite to compare; the question block below then
        // checks that the picture object is inactive.
        if (c.icon) {
            ASSERT_NE(picture->GetSprite(), nullptr);
            EXPECT_EQ(picture->GetSprite()->Name(), c.icon);
        }
        // A question's description keeps below its picture, or takes the
        // picture's room when it has none.
        if (std::string(c.templateName) == ConfirmWindow::PREFAB) {
            // The cast from the plain transform gives null if the template's child is no
            // rectangle, which the assertion below catches before the sizes are read.
            const auto* description
                = dynamic_cast<const Engine::RectTransform*>(object->GetTransform().Find("description"));
            const auto* shown = dynamic_cast<const Engine::RectTransform*>(&picture->GetTransform());
            ASSERT_NE(description, nullptr);
            // Top edge as centre plus half the height, which holds for a centred pivot. A picture
            // at y 100 and 60 high spans 70 to 130: with an icon the description's top may be at
            // most 70, without one it must reach at least 130.
            const float descriptionTop = description->AnchoredPosition().y + description->SizeDelta().y * 0.5f;
            const float pictureTop = shown->AnchoredPosition().y + shown->SizeDelta().y * 0.5f;
            EXPECT_EQ(picture->GetGameObject().ActiveSelf(), c.icon != nullptr);
            if (c.icon)
                EXPECT_LE(descriptionTop, pictureTop - shown->SizeDelta().y);
            else
                EXPECT_GE(descriptionTop, pictureTop);
        }
        auto* button = object->GetTransform().Find(c.button)->GetGameObject().GetComponent<Engine::Button>();
        EXPECT_FALSE(Label(button).empty());
        // Compared as a string, since comparing two character pointers would compare addresses and
        // not the words.
        if (std::string(c.name) == "session error") {
            EXPECT_EQ(Label(button), "Leave") << "the button quits the game";
        }
        Click(button);
        // A second press with no frame in between, while the window is only starting to close. The
        // counters below must still stand at one.
        Click(button);
        Frames(20);
        EXPECT_EQ(first, c.pressesFirst ? 1 : 0);
        EXPECT_EQ(second, c.pressesFirst ? 0 : 1);
        EXPECT_EQ(window->State(), WindowState::Closed);
        EXPECT_FALSE(object->ActiveSelf()) << "parked for the next opening";
    }
    // Opened() keeps a record of openings, not of what is on screen: by now each window has closed
    // again, and the eight rows still count as eight.
    EXPECT_EQ(windows->Opened().size(), cases.size());
}

// Works in two openings of one cached alert: the first leaves a description and a picture behind,
// the second is loaded by hand with nulls to see what is kept.
TEST_F(SystemWindowsTest, AnAlertKeepsItsDescriptionOnNullStaysAfterOkWhenAskedAndCanKeepTheLocationHidden)
{
    // A null action is allowed here: OK then just closes the alert.
    windows->OpenAppVersionErrorWindow("Update", "New version", "Get", nullptr, false);
    Frames(20);
    AlertWindow* alert = Cached<AlertWindow>(AlertWindow::PREFAB);
    ASSERT_NE(alert, nullptr);
    Click(alert->OkButton());
    Frames(20);
    // Taken after the first close, so it is the sprite the second opening has to find still in
    // place.
    const auto picture = alert->Picture()->GetSprite();

    // A null description and sprite keep what the last opening showed.
    int oks = 0, closes = 0;
    // Makes OK leave the alert open. It is set before the opening so that it already holds for the
    // first press.
    alert->ShowAfterClose = true;
    alert->Load("Again", nullptr, "OK", [&oks] { ++oks; }, nullptr, true, [&closes] { ++closes; }, true, true);
    // The alert has been filled by Load, so only the base manager's Open is wanted. The manager's
    // own alert openers would load their own texts over it.
    windows->WindowManager::Open(alert, false);
    Frames(20);
    EXPECT_EQ(alert->TitleText(), "Again");
    EXPECT_EQ(alert->DescriptionText(), "New version");
    EXPECT_EQ(alert->Picture()->GetSprite(), picture);
    Click(alert->OkButton());
    Click(alert->OkButton());
    Frames(20);
    // The once-only rule belongs to alerts that close on OK. This one stays, so two presses give
    // two runs.
    EXPECT_EQ(oks, 2) << "every press runs the action while the alert stays";
    EXPECT_EQ(alert->State(), WindowState::Open);
    EXPECT_FALSE(alert->SendOnAllWindowsClosedEvent) << "the hide flag keeps the location's interface hidden";
    EXPECT_EQ(closes, 0);

    // The flag is cleared and the alert is closed through the manager instead of by OK. That tells
    // the two actions apart: the close action runs once and the OK count stays at two.
    alert->ShowAfterClose = false;
    windows->Close(alert);
    Frames(20);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(oks, 2);
}

// The order under test is press, hide, closed, callback. The same alert is then opened again to
// show that a callback belongs to one opening.
TEST_F(SystemWindowsTest, TheInternetAlertCallsBackOnlyOnceItHasClosed)
{
    int calls = 0;
    windows->OpenInternetAlertWindow([&calls] { ++calls; }, false);
    Frames(20);
    InternetAlertWindow* alert = Cached<InternetAlertWindow>(InternetAlertWindow::PREFAB);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->SubtitleText(), "Check your internet connection and try again.");
    Click(alert->OkButton());
    // Read before any frame has run. A callback fired straight from the press would already have
    // made this one.
    EXPECT_EQ(calls, 0) << "still on screen while it hides";
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Closed);
    EXPECT_EQ(calls, 1);
    // The next opening has its own callback; the old one does not run again.
    int later = 0;
    // The pointer fetched earlier is still good, because the closed alert was parked in the cache
    // and not destroyed.
    windows->OpenInternetAlertWindow([&later] { ++later; }, false);
    Frames(20);
    Click(alert->OkButton());
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 1);
}

// A second opening of a template while the first still shows (of the same
// opener or of another sharing the template) waits its turn: each opening
// calls back its own opener, once, as it ends.
TEST_F(SystemWindowsTest, AWindowOpenedAgainWhileShownAnswersEachOpeningInTurn)
{
    using Norvellan::Game::Window;
    using Opener = std::function<Window*(GameWindowManager&, std::function<void()>)>;
    // A row gives one way to open a window and one way to press its OK. The opener takes only the
    // action to run at the end and returns the shared window, so one loop can handle each
    // template.
    struct Case {
        const char* name;
        Opener open;
        std::function<Engine::Button*(Window&)> ok;
        // The second opening's own opener, where another shares the template.
        Opener openAgain = {};
    };
    // An unchecked cast: a row must pair this with an opener that returns the alert's component,
    // or the press works on the wrong type.
    const auto alertOk = [](Window& window) { return static_cast<AlertWindow&>(window).OkButton(); };
    const auto confirm = [](Window& window) { return static_cast<ConfirmWindow&>(window).ConfirmButton(); };
    // Named because it is used twice: as a row of its own and as the second opening over the
    // update alert, which shares its template.
    const Opener sessionError = [](GameWindowManager& manager, std::function<void()> done) -> Window* {
        manager.OpenSessionErrorWindow(std::move(done), true);
        return Cached<AlertWindow>(AlertWindow::PREFAB);
    };
    // Only confirm is given an action; cancel is left empty, since the rows press confirm both
    // times.
    const Opener retryQuestion = [](GameWindowManager& manager, std::function<void()> done) -> Window* {
        manager.OpenConfirmWindow("Retry?", "No files", "Retry", "Later", std::move(done), {}, true, false);
        return Cached<ConfirmWindow>(ConfirmWindow::PREFAB);
    };
    const Case cases[] = {
        {"internet alert",
         [](GameWindowManager& manager, std::function<void()> done) -> Window* {
             manager.OpenInternetAlertWindow(std::move(done), true);
             return Cached<InternetAlertWindow>(InternetAlertWindow::PREFAB);
         },
         [](Window& window) { return static_cast<InternetAlertWindow&>(window).OkButton(); }},
        {"purchase alert",
         [](GameWindowManager& manager, std::function<void()> done) {
             return manager.OpenIAPAlertWindow("OpenBankWindow", std::move(done), true);
         },
         [](Window& window) { return static_cast<InternetAlertWindow&>(window).OkButton(); }},
        {"no-advert notice",
         [](GameWindowManager& manager, std::function<void()> done) -> Window* {
             // The two empty slots of this opener are easy to mix up: the null comes before the
             // close action, and the count is tied to the latter.
             return manager.OpenNoAdsWindow(Norvellan::Game::EAdsPlace::Daily, true, nullptr, std::move(done));
         },
         [](Window& window) { return static_cast<Norvellan::Game::NoAdsWindow&>(window).Button(); }},
        {"session error", sessionError, alertOk},
        {"session error over the update alert",
         [](GameWindowManager& manager, std::function<void()> done) -> Window* {
             manager.OpenAppVersionErrorWindow("Update", "New version", "Get", std::move(done), true);
             return Cached<AlertWindow>(AlertWindow::PREFAB);
         },
         alertOk, sessionError},
        {"web session error off the web",
         [](GameWindowManager& manager, std::function<void()> done) -> Window* {
             // The manager has not been told that it runs on the web, so this opener falls back to
             // the ordinary alert template, and that is the one to look up.
             manager.OpenWebSessionErrorWindow(std::move(done), true);
             return Cached<AlertWindow>(AlertWindow::PREFAB);
         },
         alertOk},
        {"question", retryQuestion, confirm},
        {"update question over a question", retryQuestion, confirm,
         [](GameWindowManager& manager, std::function<void()> done) -> Window* {
             // Cancel comes first in this opener and is left empty; the counted action goes into
             // the confirm slot, which the row presses.
             manager.OpenLibraryUpdateWindow("New content", "Update now?", "Update", "Later", {}, std::move(done), true,
                                             false);
             return Cached<ConfirmWindow>(ConfirmWindow::PREFAB);
         }},
        {"nickname",
         [](GameWindowManager& manager, std::function<void()> done) -> Window* {
             manager.OpenAvatarNicknameWindow(nullptr, false, std::move(done));
             return Cached<Norvellan::Game::AvatarNicknameWindow>(Norvellan::Game::AvatarNicknameWindow::PREFAB);
         },
         [](Window& window) {
             auto& nickname = static_cast<Norvellan::Game::AvatarNicknameWindow&>(window);
             // OK stays locked while the name is empty, so a name is typed before each press. This
             // function runs once for each of the two openings.
             nickname.Input()->SetText("Ann");
             return nickname.OkButton();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int first = 0, second = 0;
        Window* window = c.open(*windows, [&first] { ++first; });
        ASSERT_NE(window, nullptr);
        Frames(20);
        // Without an opener of its own the row repeats the first one, as an empty function tests
        // false. Both calls must give the same pointer: the second opening waits for the window in
        // use and does not create another.
        EXPECT_EQ((c.openAgain ? c.openAgain : c.open)(*windows, [&second] { ++second; }), window);
        Frames(20);
        Click(c.ok(*window));
        // Twice the usual wait, since two things have to finish: the first opening's close and
        // then the waiting one's opening.
        Frames(40);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 0) << "the second opening is still to come";
        // Open again means that the waiting opening has taken over. If the two had been merged,
        // the window would be closed here.
        EXPECT_EQ(window->State(), WindowState::Open);
        // The button is fetched anew, which for the nickname also types the name again for the
        // second opening.
        Click(c.ok(*window));
        Frames(40);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(window->State(), WindowState::Closed);
    }
}

// Unlike the internet alert, this one calls back during the press. The callback records the
// window's state at that moment, so the order is read from the window itself.
TEST_F(SystemWindowsTest, ThePurchaseAlertCallsBackWhileStillOnScreen)
{
    std::vector<WindowState> seen;
    // The first opening is there to get the pointer, which the second opening's callback captures
    // in order to ask for the state.
    Norvellan::Game::Window* opened = windows->OpenIAPAlertWindow("OpenBankWindow", nullptr, false);
    ASSERT_NE(opened, nullptr);
    auto* alert = dynamic_cast<Norvellan::Game::IAPAlertWindow*>(opened);
    ASSERT_NE(alert, nullptr);
    Frames(20);
    Click(alert->OkButton());
    Frames(20);
    windows->OpenIAPAlertWindow("OpenBankWindow", [&seen, alert] { seen.push_back(alert->State()); }, false);
    Frames(20);
    EXPECT_EQ(alert->Place(), "OpenBankWindow");
    Click(alert->OkButton());
    // Pressed twice while the alert is still on screen: the list below holds exactly one state, so
    // the second press ran nothing.
    Click(alert->OkButton());
    EXPECT_EQ(seen, std::vector<WindowState>{WindowState::Open});
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Closed);
    EXPECT_EQ(seen.size(), 1u) << "not again when it has closed";
}

// Has two parts: a close request must count as a no, and the exchanged button looks must be undone
// at the close and not pile up over several openings.
TEST_F(SystemWindowsTest, AQuestionClosedWithoutAnAnswerIsANoAndSwappedColoursLastOneOpening)
{
    int cancels = 0, confirms = 0;
    windows->OpenConfirmWindow("Leave?", "Sure?", "Yes", "No", [&confirms] { ++confirms; }, [&cancels] { ++cancels; },
                               false, true);
    Frames(20);
    ConfirmWindow* question = Cached<ConfirmWindow>(ConfirmWindow::PREFAB);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->ButtonColorsSwapped());
    // The question must still take a close request as its no with this switched off. The second
    // request comes before any frame and must not cancel again.
    question->SetClosedByTriggered(false);
    question->OnCloseTriggered();
    question->OnCloseTriggered();
    Frames(20);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(question->State(), WindowState::Closed);
    EXPECT_FALSE(question->ButtonColorsSwapped()) << "given back at the close";

    // Swapped twice in a row shows the swapped look both times; then plain.
    const auto cancelLook = question->CancelButton()->GetGameObject().GetComponent<Engine::Image>();
    const auto confirmLook = question->ConfirmButton()->GetGameObject().GetComponent<Engine::Image>();
    // The plain looks are taken now, after the swapped opening has closed and given its colours
    // back. Read while the question was still swapped, they would be the wrong way round and turn
    // the checks below upside down.
    const auto plainCancel = cancelLook->GetSprite();
    const auto plainConfirm = confirmLook->GetSprite();
    // Two swapped openings in a row tell setting from toggling: code that merely exchanged the
    // current sprites without restoring them would be back at the plain look on the second round.
    for (const bool swap : {true, true, false}) {
        windows->OpenConfirmWindow("Leave?", "Sure?", "Yes", "No", nullptr, nullptr, false, swap);
        Frames(20);
        EXPECT_EQ(question->ButtonColorsSwapped(), swap);
        EXPECT_EQ(cancelLook->GetSprite(), swap ? plainConfirm : plainCancel);
        EXPECT_EQ(confirmLook->GetSprite(), swap ? plainCancel : plainConfirm);
        // Both actions are null this time, so the press only has to close the question for the
        // next round.
        Click(question->ConfirmButton());
        Frames(20);
    }
}

// The quit window shows over the interface's upper layer and is parked there
// once answered; the manager's dispose (a restart) disposes it with the rest
// instead of destroying it bare.
TEST_F(SystemWindowsTest, TheQuitWindowParkedOverTheInterfaceIsDisposedWithTheManager)
{
    // Started before anything opens, so that an error logged at any point of the window's life is
    // counted.
    TestSupport::LogCapture log;
    // The interface has to exist before the quit window opens, as its upper layer is where the
    // window goes.
    const std::unique_ptr<Norvellan::Game::GameUIController> game = CreateGameUi();
    int stays = 0;
    windows->OpenQuitWindow([&stays] { ++stays; }, nullptr, false);
    Frames(20);
    ConfirmWindow* quit = Cached<ConfirmWindow>(ConfirmWindow::PREFAB);
    ASSERT_NE(quit, nullptr);
    Click(quit->CancelButton());
    Frames(20);
    ASSERT_EQ(stays, 1);
    ASSERT_EQ(quit->State(), WindowState::Closed);
    // The window's parent is the interface's layer and not the fixture's own, so disposing only
    // what lies under the windows layer would miss it.
    ASSERT_EQ(quit->GetTransform().Parent(), game->uiUpperLayer());
    // A handle that can be asked whether its object still lives. The plain window pointer must not
    // be used once the manager has been disposed.
    Engine::Ref<Engine::GameObject> object = &quit->GetGameObject();
    // Dispose comes before the manager is destroyed; the logged error counted below is the one for
    // windows destroyed without it.
    windows->Dispose();
    windows.reset();
    // Gives the destruction of objects the frames it needs to take effect before the handle is
    // asked.
    Frames(2);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(log.Count(Engine::LogType::Exception,
                        "Window error: dispose method must be called before destroy, but it wasn't (ConfirmWindow)"),
              0);
    // Disposed last: its upper layer held the quit window, so it has to outlast the manager's own
    // clean-up.
    game->Dispose();
}

// The server's texts of the two save windows; words are the accepted confirmations.
ControlData SystemWindowsControl(std::vector<std::string> words)
{
    // The window section is optional and starts out empty, so it has to be created before its two
    // members can be set.
    ControlData control;
    control.window.emplace();
    // The last text is a pattern: the date replaces {0}, so a save of 15.11.2023 reads "Saved
    // 15.11.2023".
    control.window->versionControl = ControlData::VersionControlData{"Which game?", "Two copies", "Choose", "Saved {0}"};
    control.window->versionAlert = ControlData::VersionAlertData{"Sure?", "Type YES", "The other copy is lost", "Back",
                                                                 "Keep", std::move(words)};
    return control;
}

// Builds a save with just the values the windows show. Currency 1 holds the keys and currency 2
// the coins, a numbering that the rows and the progress list below depend on.
PlayerData SystemWindowsRecord(std::uint32_t level, std::int32_t keys, std::int32_t coins)
{
    PlayerData record;
    record.levels.currentLevelOrder = level;
    record.moneyData.currencyCounts = {{1, keys}, {2, coins}};
    return record;
}

TEST(VersionControlWindowFormat, DatesAreDayMonthYearAndASideIsStampLevelSecondThenFirstCurrency)
{
    struct Case {
        std::int64_t stamp;
        const char* date;
    };
    // The stamps sit on edges: the very start of the epoch, the last second of a leap day (one
    // more would be 01.03.2024), and a date past the range of signed 32-bit seconds, which is why
    // the stamp has 64 bits.
    for (const Case c : {Case{0, "01.01.1970"}, Case{1700000000, "14.11.2023"}, Case{1709251199, "29.02.2024"},
                         Case{4102444800, "01.01.2100"}})
        EXPECT_EQ(VersionControlWindow::FormatDate(c.stamp), c.date) << c.stamp;
    {
        // The server copy's day is the device's: midnight UTC is the evening before five hours west.
        const TestSupport::TimeZone west("EST5");
        // With the flag the device's zone decides: 1700006400 is midnight UTC of the 15th, which
        // is 19:00 on the 14th five hours west. Without it the same stamp stays on the 15th.
        EXPECT_EQ(VersionControlWindow::FormatDate(1700006400, true), "14.11.2023");
        EXPECT_EQ(VersionControlWindow::FormatDate(1700006400), "15.11.2023");
    }
    // Currency 2 comes before currency 1: the record has 7 keys and 350 coins and gives stamp, 42,
    // 350, 7.
    EXPECT_EQ(VersionControlWindow::ProgressOf(1700000000u, SystemWindowsRecord(42, 7, 350)),
              (std::vector<std::uint32_t>{1700000000u, 42u, 350u, 7u}));
    // A record without any currency still gives all four numbers, so whoever reads the list can
    // rely on the positions.
    EXPECT_EQ(VersionControlWindow::ProgressOf(5u, PlayerData{}).size(), 4u);
}

// Each row opens the same cached alert again and types one text. A refused text has to leave the
// alert open and unanswered, and only cancel then ends it with a no.
TEST_F(SystemWindowsTest, TheSaveConfirmationAcceptsOnlyAListedWordInAnyCase)
{
    struct Case {
        std::vector<std::string> words;
        const char* typed;
        bool accepted;
    };
    // The whole text must match: a trailing space or an extra letter refuses it. An empty word
    // list accepts nothing, not even an empty text, so a missing list cannot let a save be
    // dropped.
    const std::vector<Case> cases = {
        {{"yes", "ja"}, "YES", true},
        {{"yes", "ja"}, "Ja", true},
        {{"yes", "ja"}, "", false},
        {{"yes", "ja"}, "no", false},
        {{"yes", "ja"}, "yes ", false},
        {{}, "", false},
        {{}, "yes", false},
        // Words in the player's language, beyond ASCII's letters.
        {{"bestätigen"}, "BESTÄTIGEN", true},
        {{"да"}, "ДА", true},
        {{"да"}, "ДАЁ", false},
        // A final sigma matches its capital; an overlong "e" is no "e".
        {{"ναι σωστός"}, "ΝΑΙ ΣΩΣΤΌΣ", true},
        {{"yes"}, "y\xC1\xA5s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A list and not a single flag, so that no answer yet, one no and a double answer can be
        // told apart.
        std::vector<bool> answers;
        windows->OpenVersionAlertWindow(SystemWindowsControl(c.words), SystemWindowsRecord(9, 3, 80), false,
                                        [&answers](bool yes) { answers.push_back(yes); });
        Frames(20);
        VersionAlertWindow* alert = Cached<VersionAlertWindow>(VersionAlertWindow::PREFAB);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->PartText("row/level"), "9");
        // The soft part shows currency 1 and the hard part currency 2, so the record's 3 and 80
        // land in that order.
        EXPECT_EQ(alert->PartText("row/soft"), "3");
        EXPECT_EQ(alert->PartText("row/hard"), "80");
        EXPECT_EQ(alert->PartText("confirmLabel"), "Type YES");
        // The window is reused between rows, so the text typed in the row before has to be cleared
        // by the opening.
        EXPECT_TRUE(alert->Input()->GetText().empty()) << "each opening starts blank";
        alert->Input()->SetText(c.typed);
        Click(alert->ConfirmButton());
        Frames(20);
        if (c.accepted) {
            EXPECT_EQ(answers, std::vector<bool>{true});
            EXPECT_EQ(alert->State(), WindowState::Closed);
            // An accepted word has closed the alert, so the steps for a refused one do not apply.
            continue;
        }
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(alert->State(), WindowState::Open) << "only cancel closes it";
        alert->OnCloseTriggered();
        Frames(20);
        EXPECT_EQ(alert->State(), WindowState::Open) << "nor does the back key";
        // Also clears the way for the next row, which needs the alert closed before it opens it
        // again.
        Click(alert->CancelButton());
        Frames(20);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(alert->State(), WindowState::Closed);
    }
}

// Two windows work together here: a side's button opens the confirmation over the choice, and the
// confirmation's answer decides whether the choice closes and calls back. The test walks through a
// no first and then a yes, once for each side.
TEST_F(SystemWindowsTest, TheSaveChoiceShowsBothSidesAndAnswersOnlyAfterTheConfirmationSaysYes)
{
    struct Case {
        const char* button;
        bool local;
        const char* status;
    };
    // The second field is the value the callback must receive: true keeps the device's copy, false
    // takes the server's.
    for (const Case c : {Case{VersionControlWindow::LOCAL_BUTTON, true, "set_local"},
                         Case{VersionControlWindow::REMOTE_BUTTON, false, "set_remote"}}) {
        SCOPED_TRACE(c.status);
        TestSupport::LogCapture log;
        // Nine hours east the server's save of 22:13 UTC is on the device's next day.
        const TestSupport::TimeZone east("XYZ-9");
        Norvellan::Game::Server::ResponseGame remote;
        // In milliseconds: 1700000000123 divided by 1000 gives 1700000000, and the remaining 123
        // are dropped.
        remote.lastSyncStamp = 1700000000123LL;
        remote.syncData = std::make_shared<PlayerData>(SystemWindowsRecord(30, 5, 200));
        std::vector<bool> answers;
        // The local record has level 12, 40 keys and 9 coins, the server's 30, 5 and 200. No value
        // is shared, so a mix-up of the sides shows in any of them.
        windows->OpenVersionControlWindow(SystemWindowsControl({"yes"}), SystemWindowsRecord(12, 40, 9), remote,
                                          [&answers](bool local) { answers.push_back(local); });
        Frames(20);
        VersionControlWindow* choice = Cached<VersionControlWindow>(VersionControlWindow::PREFAB);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->RemoteTimestamp(), 1700000000u) << "the server's milliseconds kept as seconds";
        EXPECT_EQ(choice->RemoteItem()->DateText(), "Saved 15.11.2023");
        EXPECT_EQ(choice->RemoteItem()->LevelText(), "30");
        EXPECT_EQ(choice->RemoteItem()->KeysText(), "5");
        EXPECT_EQ(choice->RemoteItem()->CoinsText(), "200");
        EXPECT_EQ(choice->LocalItem()->LevelText(), "12");
        // The local stamp is not fixed by the test, so the expected text is built from the
        // window's own value. It is formatted without the device-day flag, unlike the server's
        // date above.
        EXPECT_EQ(choice->LocalItem()->DateText(), "Saved " + VersionControlWindow::FormatDate(choice->LocalTimestamp()));
        choice->OnCloseTriggered();
        Frames(20);
        ASSERT_EQ(choice->State(), WindowState::Open) << "only a choice closes it";

        // The button is looked up once and pressed twice, before and after the refusal, as the
        // choice stays on screen in between.
        Engine::Button* side = choice->GetTransform().Find(c.button)->GetGameObject().GetComponent<Engine::Button>();
        Click(side);
        Frames(20);
        VersionAlertWindow* alert = Cached<VersionAlertWindow>(VersionAlertWindow::PREFAB);
        ASSERT_NE(alert, nullptr);
        // Proves that the pressed side reached the confirmation: 12 is the device's level and 30
        // the server's.
        EXPECT_EQ(alert->PartText("row/level"), c.local ? "12" : "30") << "the chosen side's record";
        // A no leaves the choice open; a yes answers it.
        Click(alert->CancelButton());
        Frames(20);
        // A no to the confirmation is not an answer to the choice, so its callback must not have
        // run, neither with true nor with false.
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(choice->State(), WindowState::Open);
        Click(side);
        Frames(20);
        alert->Input()->SetText("Yes");
        Click(alert->ConfirmButton());
        Frames(20);
        EXPECT_EQ(answers, std::vector<bool>{c.local});
        EXPECT_EQ(choice->State(), WindowState::Closed);
        // The choice is also written to the log, with the chosen side's status and each side's
        // progress.
        EXPECT_TRUE(log.Mentions(std::string("\"select\":\"") + c.status + "\""));
        // In the order of ProgressOf: stamp, level, coins, keys. The record's 5 keys and 200 coins
        // therefore appear as 200 and then 5.
        EXPECT_TRUE(log.Mentions("\"remote\":[1700000000,30,200,5]"));
    }
}

// A choice made on a location closes into a restart of the game on the chosen
// copy, with the library reloaded and the location scene reloaded too.
TEST_F(SystemWindowsTest, AChoiceMadeOnALocationRestartsTheGame)
{
    using Norvellan::Game::SceneController;
    // Has to exist before the choice is made, as the restart leaves its mark on it and the test
    // reads that afterwards.
    Norvellan::Game::App root;
    // The scene controller's state is static, so a scene left by an earlier test is cleared before
    // this one's location goes in.
    SceneController::ResetForTests();
    Norvellan::Game::LocationScene location(1);
    // The active location is the condition under test: it is what turns the closing of the choice
    // into a restart.
    SceneController::ActivateScene(&location);
    Norvellan::Game::Server::ResponseGame remote;
    remote.syncData = std::make_shared<PlayerData>(SystemWindowsRecord(30, 5, 200));
    int answers = 0;
    windows->OpenVersionControlWindow(SystemWindowsControl({"yes"}), SystemWindowsRecord(12, 40, 9), remote,
                                      [&answers](bool) { ++answers; });
    Frames(20);
    VersionControlWindow* choice = Cached<VersionControlWindow>(VersionControlWindow::PREFAB);
    ASSERT_NE(choice, nullptr);
    Click(choice->GetTransform().Find(VersionControlWindow::LOCAL_BUTTON)->GetGameObject().GetComponent<Engine::Button>());
    Frames(20);
    VersionAlertWindow* alert = Cached<VersionAlertWindow>(VersionAlertWindow::PREFAB);
    ASSERT_NE(alert, nullptr);
    alert->Input()->SetText("yes");
    // Read just before the confirming press, so the true found afterwards can only come from the
    // choice.
    EXPECT_FALSE(root.ReloadQuillmere());
    Click(alert->ConfirmButton());
    Frames(20);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(choice->State(), WindowState::Closed);
    EXPECT_TRUE(root.ReloadQuillmere()) << "restarted as from a location";
    // The location lives on this test's stack, so the static controller has to let go of it before
    // the function returns.
    SceneController::DeactivateScene(&location);
    SceneController::ResetForTests();
}

// The OK texts a press leaves on the web build's internet alert.
class SystemWindowsOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    // Public so that the test can bring the network back in the middle of its run; it starts
    // offline.
    bool online = false;
};

// Offline presses use up the retries but never close the alert; only being online does. While the
// alert is up, the static flag also holds off closing all windows.
TEST_F(SystemWindowsTest, OnTheWebTheInternetAlertCountsOfflineRetriesDownAndAnOnlinePressClosesIt)
{
    // Not handed to anything here: the alert's check finds it by itself, so it has to live until
    // the last press.
    SystemWindowsOnline network;
    // Set before the opening, since this alert belongs to the web build.
    windows->SetWebPlayer(true);
    int closed = 0;
    windows->OpenWebInternetAlertWindow([&closed] { ++closed; }, false);
    Frames(20);
    WebInternetAlertWindow* alert = Cached<WebInternetAlertWindow>(WebInternetAlertWindow::PREFAB);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(GameWindowManager::hasBlockedWindow);
    // The list starts with the text before any press and gains one entry per press, so four
    // presses give five: 3, 2, 1, then OK twice, showing that the count stops at zero.
    std::vector<std::string> shown{alert->OkText()};
    for (int press = 0; press < 4; ++press) {
        Click(alert->OkButton());
        Frames(20);
        shown.push_back(alert->OkText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Retry(3)", "Retry(2)", "Retry(1)", "OK", "OK"}));
    EXPECT_EQ(alert->State(), WindowState::Open);
    windows->CloseAllWindows(false, false);
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Open) << "close-all is blocked";
    // The retries are used up by now and the button says OK, so the press that closes the alert
    // does so because of the network alone.
    network.online = true;
    Click(alert->OkButton());
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Closed) << "online, it closes even with no retries left";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GameWindowManager::hasBlockedWindow);
}

// The retry count decides whether a press fetches, and the platform decides what happens without
// retries: on the web the alert stays, elsewhere it just closes.
TEST_F(SystemWindowsTest, TheLevelAlertRetriesOnlyWhileRetriesAreLeft)
{
    struct Case {
        bool web;
        int retries;
        const char* okText;
        bool closes;
        int fetches;
    };
    // Traced through: web with 2 left fetches once and closes; web with 0 does neither; off the
    // web 0 closes without a fetch, and 1 fetches once and closes.
    for (const Case c : {Case{true, 2, "Retry(2)", true, 1}, Case{true, 0, "OK", false, 0},
                         Case{false, 0, "OK", true, 0}, Case{false, 1, "Retry(1)", true, 1}}) {
        SCOPED_TRACE(std::to_string(c.web) + " " + std::to_string(c.retries));
        windows->SetWebPlayer(c.web);
        int fetches = 0;
        windows->OpenWebLevelAlertWindow([&fetches] { ++fetches; }, c.retries, false);
        Frames(20);
        WebLevelAlertWindow* alert = Cached<WebLevelAlertWindow>(WebLevelAlertWindow::PREFAB);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->OkText(), c.okText) << "shown at once";
        Click(alert->OkButton());
        Frames(20);
        EXPECT_EQ(alert->State() == WindowState::Closed, c.closes);
        EXPECT_EQ(fetches, c.fetches);
        // Cleared by hand so that a block set by the alert of this row cannot reach the close
        // below or the next row.
        GameWindowManager::hasBlockedWindow = false;
        // Needed for the web row without retries, whose alert is still up after the press; the
        // next row opens the same cached window.
        if (alert->State() != WindowState::Closed) {
            windows->Close(alert);
            Frames(20);
        }
        // Checked again after the forced close: closing an alert that never fetched must not run
        // the fetch late.
        EXPECT_EQ(fetches, c.fetches) << "a dropped callback never runs";
    }
}

TEST_F(SystemWindowsTest, OneSaveDataAlertAtATimeClosedOnlyByASuccessfulCheck)
{
    // The check hands its answer function to this list and does not get a reply at once. The test
    // can so hold the window in its waiting state and answer when it wants.
    std::vector<std::function<void(bool)>> requests;
    int done = 0;
    auto* alert = windows->OpenWebGLAlertWindow(
        [&requests](std::function<void(bool)> answer) { requests.push_back(std::move(answer)); }, [&done] { ++done; },
        false);
    ASSERT_NE(alert, nullptr);
    Frames(20);
    // Started after the first opening, so that the count below covers only the warning of the
    // refused second one.
    TestSupport::LogCapture log;
    // A refused opening gives null, and its null actions must not replace those of the alert on
    // screen: the checks below still reach the first opening's request.
    EXPECT_EQ(windows->OpenWebGLAlertWindow(nullptr, nullptr, false), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "WebGLAlertWindow is already shown on the screen"), 1);

    // A failed check lets the player check again; a pressed check waits on its answer.
    Click(alert->CheckButton());
    // The second press comes while the first check is unanswered and must not send another
    // request.
    Click(alert->CheckButton());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(alert->IsLoading());
    requests[0](false);
    EXPECT_FALSE(alert->IsLoading());
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Open);
    // The failed answer has unlocked the button, so this press sends a second request, whose own
    // answer function is then used.
    Click(alert->CheckButton());
    ASSERT_EQ(requests.size(), 2u);
    requests[1](true);
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Closed);
    // Only the successful check runs the action: the failed one before it has added nothing.
    EXPECT_EQ(done, 1);

    // Once it has closed a new request opens it again.
    EXPECT_EQ(windows->OpenWebGLAlertWindow(nullptr, nullptr, false), alert);
    Frames(20);
    EXPECT_EQ(alert->State(), WindowState::Open);
}

TEST(AvatarNicknameTest, OnlyLatinAndBasicCyrillicLettersAndDigitsStay)
{
    using Norvellan::Game::AvatarNicknameWindow;
    // The bytes are written out so that the rows do not depend on the source file's encoding. The
    // emoji row is split into two literals because a following b would be read as one more hex
    // digit of the escape. Ё and ё lie outside the run from А to я in Unicode, and both are
    // dropped.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Ann-Marie 2", "AnnMarie2"},
        {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", "\xD0\xBB\xD0\xBA\xD0\xB0"}, // Ёлка: the Ё goes
        {"\xD0\x81\xD1\x91\xD0\x96\xD0\xB6\xD0\xAF\xD1\x8F", "\xD0\x96\xD0\xB6\xD0\xAF\xD1\x8F"}, // ё too; Жж Яя stay
        {"   ;!?.", ""},
        {"Zoe\xC3\xA9", "Zoe"}, // é is not basic Latin
        {"a\xF0\x9F\x98\x80" "b", "ab"}, // an emoji
        {"x\xD0", "x"}, // a cut sequence
        {"09azAZ", "09azAZ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AvatarNicknameWindow::FilterNickname(c.typed), c.kept) << c.typed;
    // Splitting keeps empty pieces, so there is always one piece more than there are semicolons:
    // an empty list gives one empty piece, and "a;b;" gives three with the last one empty.
    const struct {
        const char* list;
        std::vector<std::string> pieces;
    } lists[] = {
        {"Bob;;Eve", {"Bob", "", "Eve"}}, {"", {""}}, {"Fern", {"Fern"}}, {";", {"", ""}}, {"a;b;", {"a", "b", ""}}};
    for (const auto& c : lists)
        EXPECT_EQ(AvatarNicknameWindow::NicknamePieces(c.list), c.pieces) << c.list;
}

// The nickname window on its template: OK stays locked until a name of
// allowed characters is in; opened without the avatar window it has no way
// out but OK.
TEST_F(SystemWindowsTest, TheNicknameWindowFiltersTheNameAndOnlyOkStoresIt)
{
    using Norvellan::Game::AvatarNicknameWindow;
    // The player with the shipped library: its save and its list of names.
    Norvellan::Game::Player* player = &Start();
    // The client's name list is read further down without a check, so the test stops here if the
    // library did not load.
    ASSERT_NE(Norvellan::Game::ControlLibrary::Instance()->Client(), nullptr);
    Engine::RectTransform* canvas = CreateCanvas();
    // The old manager goes before the new one is built, so that two never exist side by side over
    // the same cached windows.
    windows.reset();
    windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    // The saved name fills the input on opening. It has to be empty here for the window to start
    // blank and locked.
    player->GetData()->avatarData.nickname.clear();
    int closes = 0;
    windows->OpenAvatarNicknameWindow(nullptr, true, [&closes] { ++closes; });
    Frames(20);
    auto* window = Cached<AvatarNicknameWindow>(AvatarNicknameWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(window->GetTransform().Find("title")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "Your name");
    EXPECT_EQ(Label(window->OkButton()), "Save");
    EXPECT_EQ(window->InputText(), "");
    EXPECT_TRUE(window->IsOkLocked());
    // The lock can be seen as well as asked for: an amount of 1 draws the button fully grey, 0 in
    // full colour.
    auto* grey = window->OkButton()->GetGameObject().GetComponent<Norvellan::Game::UIGrayscaleShader>();
    ASSERT_NE(grey, nullptr);
    EXPECT_FLOAT_EQ(grey->Amount(), 1.0f);
    EXPECT_FALSE(window->CloseButton()->GetGameObject().ActiveSelf()) << "no avatar window: no close button";
    EXPECT_FALSE(window->ClosedByHiderClick());
    EXPECT_NE(Shot("AvatarNicknameWindow.png"), nullptr);

    const struct {
        const char* typed;
        const char* shown;
    } typing[] = {{"Ann-Marie 2", "AnnMarie2"}, {" - ", ""}, {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", "\xD0\xBB\xD0\xBA\xD0\xB0"}};
    // The lock follows the filtered text, not the typed one: " - " is three characters long, but
    // nothing of it remains, so OK locks again after having been open.
    for (const auto& c : typing) {
        window->Input()->SetText(c.typed);
        EXPECT_EQ(window->InputText(), c.shown) << c.typed;
        EXPECT_EQ(window->IsOkLocked(), std::string(c.shown).empty()) << c.typed;
        EXPECT_FLOAT_EQ(grey->Amount(), std::string(c.shown).empty() ? 1.0f : 0.0f) << c.typed;
    }
    // The dice draws a piece of the list, filtered as typed.
    const auto pieces = AvatarNicknameWindow::NicknamePieces(
        Norvellan::Game::ControlLibrary::Instance()->Client()->avatarnicknames);
    // The draw is random, so no certain name can be expected. Each of several rolls is checked
    // only for being on the list.
    for (int roll = 0; roll < 8; ++roll) {
        Click(window->RandomButton());
        const std::string drawn = window->InputText();
        // Pieces are filtered before the comparison, because the input shows the drawn name after
        // filtering; a raw piece with a space or hyphen would never match.
        bool listed = false;
        for (const std::string& piece : pieces)
            listed = listed || AvatarNicknameWindow::FilterNickname(piece) == drawn;
        EXPECT_TRUE(listed) << drawn;
    }
    // A close request does nothing.
    window->OnCloseTriggered();
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Open);

    // Typed again because the dice has left a random name in the input.
    window->Input()->SetText("Ann-Marie 2");
    Click(window->OkButton());
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    // What is saved is the filtered name, without the hyphen and the space that were typed.
    EXPECT_EQ(player->GetData()->avatarData.nickname, "AnnMarie2");
    EXPECT_EQ(closes, 1);

    // From the avatar window: the saved name, OK open, and a close button
    // that leaves the name as it was.
    windows->OpenAvatarNicknameWindow(window, false, [&closes] { ++closes; });
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(window->InputText(), "AnnMarie2");
    EXPECT_FALSE(window->IsOkLocked());
    ASSERT_TRUE(window->CloseButton()->GetGameObject().ActiveSelf());
    // A different name is typed and then left by the close button, so the unchanged save below
    // shows that only OK stores it.
    window->Input()->SetText("Other");
    Click(window->CloseButton());
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(player->GetData()->avatarData.nickname, "AnnMarie2");
    // The close action runs whichever way the window ends, by OK before and by the close button
    // now.
    EXPECT_EQ(closes, 2);
}

// The download window on its template with the shipped texts: nothing planned
// yet, so paused at the start with the bar at its floor; the close button
// parks it.
TEST_F(SystemWindowsTest, TheDownloadWindowOpensOnItsTemplateReadyToStart)
{
    using Norvellan::Game::BundlesDownloadWindow;
    Engine::RectTransform* canvas = CreateCanvas();
    windows.reset();
    windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    // Nothing has been planned in it, which is why the counts and sizes below are all zero.
    Norvellan::Game::AssetsManager downloads;
    windows->OpenBundlesDownloadWindow(false);
    Frames(20);
    auto* window = Cached<BundlesDownloadWindow>(BundlesDownloadWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(window->GetTransform().Find("title")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "Download");
    EXPECT_EQ(window->DescriptionText(), "Files downloaded: 0/0");
    EXPECT_EQ(window->ProgressbarText(), "0.0mb / 0.0mb");
    EXPECT_EQ(window->DownloadButtonText(), "Start");
    EXPECT_EQ(window->DownloadButtonIcon(), BundlesDownloadWindow::ICON_START);
    // With 0 of 0 files there is no ratio to show. The bar rests at 0.05, so a small piece of it
    // is visible before the first file.
    EXPECT_FLOAT_EQ(window->Progress(), 0.05f);
    EXPECT_TRUE(window->LoadingPanelShown()) << "the loading panel stays once shown";
    EXPECT_FALSE(window->CompletePanelShown());
    // The label is set although the panel it belongs to is still hidden.
    EXPECT_EQ(Label(window->CompleteButton()), "Play");
    // Only one icon shows at a time, but each needs its sprite by the time the state changes, so
    // all three are checked now.
    for (const char* icon : {BundlesDownloadWindow::ICON_START, BundlesDownloadWindow::ICON_PAUSE,
                             BundlesDownloadWindow::ICON_REPEAT}) {
        auto* image = window->DownloadButton()->GetTransform().Find(icon)->GetGameObject().GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr) << icon;
        EXPECT_NE(image->GetSprite(), nullptr) << icon;
    }
    EXPECT_NE(Shot("BundlesDownloadWindow.png"), nullptr);
    Click(window->GetTransform().Find("closeButton")->GetGameObject().GetComponent<Engine::Button>());
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
}

// Each notice opens its own template with the shipped texts and picture on
// the real windows layer; its one way out closes it and runs the opening's
// close action once.
TEST_F(SystemWindowsTest, EachNoticeShowsItsTextsAndPictureAndItsWayOutClosesItOnce)
{
    using namespace Norvellan::Game;
    Engine::RectTransform* canvas = CreateCanvas();
    windows.reset();
    windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    // One row per notice. The loop reads them through their common base class, so a row only says
    // how to open the notice and what to expect.
    struct Case {
        const char* templateName;
        // Opens it with the close action; false where the class has no opener.
        std::function<void(std::function<void()>)> open;
        const char* title;
        const char* description;
        const char* picture;
        // The button that ends it (the frame's close button where it has none).
        const char* button;
        const char* label;
    };
    // The purchase result's opener takes no close action, so its row ignores the one it is given
    // and the loop expects zero runs for it.
    const std::vector<Case> cases = {
        {InAppResultWindow::PREFAB, [this](auto) { windows->OpenInAppResultWindow(false, nullptr); },
         "Purchase cancelled", "The purchase was cancelled. Nothing was charged.", "ui-windows-purchase-cancelled",
         InAppResultWindow::ACCEPT_BUTTON, "OK"},
        {NoAdsWindow::PREFAB, [this](auto close) { windows->OpenNoAdsWindow(EAdsPlace::Lives, false, nullptr, close); },
         "No video", "There is no video to watch right now. Please try again later.", "ui-windows-no-ads",
         NoAdsWindow::OK_BUTTON, "OK"},
        {OstrellaAuthorizationWindow::PREFAB,
         [this](auto close) { windows->OpenOstrellaAuthorizationWindow(false, nullptr, close); }, "Sign in",
         "Sign in to your account to keep your progress safe.", "ui-windows-sign-in",
         OstrellaAuthorizationWindow::AUTH_BUTTON, "Sign in"},
        {InAppNotImplementedWindow::PREFAB,
         [this](auto close) {
             // Nothing in the game opens it: loaded and opened as an opener would.
             Engine::GameObject* object = GameWindowManager::LoadWindowAsset(
                 InAppNotImplementedWindow::PREFAB, ui.get(), windows->WindowsLayer(), false);
             // The cached object may already carry the component, so it is added only when it is
             // missing; two of them would both answer the same buttons.
             auto* window = object->GetComponent<InAppNotImplementedWindow>();
             if (!window) {
                 // Switched off first, so that the component is attached while the window is
                 // hidden and not yet filled; Load and Open follow below.
                 object->SetActive(false);
                 window = object->AddComponent<InAppNotImplementedWindow>();
             }
             window->Load(close);
             windows->WindowManager::Open(window, false, nullptr, true);
         },
         "No shop here", "Purchases are not available on this device.", "ui-windows-shop-locked",
         NoticeWindow::CLOSE_BUTTON, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        int closes = 0;
        c.open([&closes] { ++closes; });
        Frames(20);
        auto* window = Cached<NoticeWindow>(c.templateName);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->State(), WindowState::Open);
        EXPECT_EQ(window->TitleText(), c.title);
        EXPECT_EQ(window->DescriptionText(), c.description);
        auto* picture = window->GetTransform().Find("picture")->GetGameObject().GetComponent<Engine::Image>();
        ASSERT_NE(picture->GetSprite(), nullptr);
        EXPECT_EQ(picture->GetSprite()->Name(), c.picture);
        auto* button = window->GetTransform().Find(c.button)->GetGameObject().GetComponent<Engine::Button>();
        // A null label marks the notice that has only the frame's close button, which carries no
        // text and is not the notice's own button.
        if (c.label) {
            EXPECT_EQ(window->Button(), button);
            EXPECT_EQ(Label(button), c.label);
        }
        EXPECT_NE(Shot((std::string(c.templateName) + ".png").c_str()), nullptr);
        Click(button);
        // The second press falls into the closing and must not run the close action again.
        Click(button);
        Frames(20);
        EXPECT_EQ(window->State(), WindowState::Closed);
        // Compared as a string for its content; every notice but the purchase result has passed
        // the counted action on.
        EXPECT_EQ(closes, std::string(c.templateName) == InAppResultWindow::PREFAB ? 0 : 1);
        EXPECT_FALSE(window->GetGameObject().ActiveSelf()) << "parked for the next opening";
    }
}

// The no-advert notice: three openings in one run, each with its own close
// action, run each once; every opening logs the asking place's "not_ads".
TEST_F(SystemWindowsTest, TheNoAdvertNoticeRunsEachOpeningsCloseOnceAndLogsItsPlace)
{
    using namespace Norvellan::Game;
    // Holds copies, as the event is only passed by reference for the length of the recorder's
    // call.
    std::vector<AdsData> logged;
    // Other events may pass through as well; the cast lets only the advert ones in, so the size
    // checked below counts just those.
    TestSupport::AnalyticsRecorder::Install([&logged](Norvellan::Core::EventData& data) {
        if (auto* ads = dynamic_cast<AdsData*>(&data))
            logged.push_back(*ads);
    });
    std::vector<int> closes(3, 0);
    const EAdsPlace places[] = {EAdsPlace::Lvl_start, EAdsPlace::Daily, EAdsPlace::Decor_Panel};
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value: by reference, a callback running later would read
        // whatever the loop variable held by then.
        NoAdsWindow* window = windows->OpenNoAdsWindow(places[i], false, nullptr, [&closes, i] { ++closes[i]; });
        ASSERT_NE(window, nullptr);
        Frames(20);
        Click(window->Button());
        Frames(20);
        EXPECT_EQ(window->State(), WindowState::Closed);
    }
    // Counted per opening and not in total, so one callback running twice and another never could
    // not pass as three.
    EXPECT_EQ(closes, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].Name(), "ADS");
    EXPECT_EQ(logged[0].BroadcastChannel(), 1);
    EXPECT_EQ(logged[0].place, "lvl_start");
    EXPECT_EQ(logged[1].place, "daily");
    EXPECT_EQ(logged[2].place, "decor_panel");
    EXPECT_EQ(logged[0].type, "rewarded");
    EXPECT_EQ(logged[0].status, "not_ads");
    EXPECT_EQ(logged[0].mediation, "");
    // Takes the recorder out again: its callback refers to the local list, which is gone once this
    // test has returned.
    Norvellan::Game::GameAnalyticsController::Reset();
}

// The sign-in prompt closes first and then calls back, once, whatever closed it.
TEST_F(SystemWindowsTest, TheSignInPromptCallsBackOnceAsItCloses)
{
    using namespace Norvellan::Game;
    std::vector<WindowState> seen;
    // Declared ahead of the opening because the callback captures it by reference. The callback
    // runs only at the close, when the pointer has long been assigned.
    OstrellaAuthorizationWindow* window = nullptr;
    window = windows->OpenOstrellaAuthorizationWindow(true, nullptr, [&seen, &window] { seen.push_back(window->State()); });
    ASSERT_NE(window, nullptr);
    Frames(20);
    Click(window->Button());
    // No frame has run since the press, so the callback comes from the press itself, with the
    // window already on its way to closing.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0], WindowState::Open) << "the close has begun";
    Frames(20);
    EXPECT_EQ(seen.size(), 1u);

    // Only the number of calls matters this time, so the callback adds a fixed state and does not
    // ask the window.
    windows->OpenOstrellaAuthorizationWindow(false, nullptr, [&seen] { seen.push_back(WindowState::Closed); });
    Frames(20);
    // A close request in place of the button: it must lead to the same single callback.
    window->OnCloseTriggered();
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(seen.size(), 2u);
}

// A tester's skip answers a confirmation as its opener chose, once; a closed
// confirmation leaves the skipper.
TEST_F(SystemWindowsTest, ADebugSkipAnswersAConfirmationAsItsOpenerChose)
{
    // Built before the question opens, since an opening question puts its handler into the skipper
    // that exists at that time.
    Norvellan::Game::SkipperWidget skipper;
    int cancels = 0, confirms = 0;
    windows->OpenConfirmWindow("Leave?", "Sure?", "Yes", "No", [&confirms] { ++confirms; }, [&cancels] { ++cancels; },
                               false, false);
    Frames(20);
    ConfirmWindow* question = Cached<ConfirmWindow>(ConfirmWindow::PREFAB);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(skipper.HandlerCount(), 1u);
    skipper.OnSkipClick();
    // The first skip has answered the question and begun its close, so a second one must not
    // cancel again.
    skipper.OnSkipClick();
    Frames(20);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(question->State(), WindowState::Closed);
    EXPECT_EQ(skipper.HandlerCount(), 0u);

    // Skip-is-confirm, as the skip-quest question opens it.
    question->Load("Skip?", "Skip the quest?", "No", "Yes", [&cancels] { ++cancels; }, [&confirms] { ++confirms; },
                   true, true, false);
    // Load takes the no side before the yes side, for the labels as well as the actions, the
    // reverse of OpenConfirmWindow. With the skip now meaning confirm, the confirm count rises to
    // one and the cancel count stays.
    windows->WindowManager::Open(question, false, nullptr, true);
    Frames(20);
    skipper.OnSkipClick();
    Frames(20);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 1);
    // The handler has to leave after a confirming skip too, or the next skip would call into a
    // parked window.
    EXPECT_EQ(skipper.HandlerCount(), 0u);
}

// The fatal error screen shows the locale's texts with the code, or a library
// error's own texts; a tap on its dimmer never hides it.
TEST_F(SystemWindowsTest, TheFatalErrorScreenShowsWhatWentWrongAndCannotBeTappedAway)
{
    using Norvellan::Game::FatalErrorOverlay;
    // Created straight on a canvas of its own: an overlay is not a window and does not pass
    // through the window manager.
    auto* overlay = Norvellan::Game::PlaceholderOverlay::Create<FatalErrorOverlay>(*CreateCanvas(), ui.get());
    // The false says that this is no library error, so the two texts given here must not appear;
    // the locale's are shown with the code and its reason.
    overlay->Show(FatalErrorOverlay::NO_INTERNET_CODE, false, "ignored", "ignored");
    Frames(20);
    EXPECT_EQ(overlay->TitleText(), "Something went wrong");
    EXPECT_EQ(overlay->SubtitleText(),
              "The game cannot go on. Please restart it. Error code: 10001\nNo internet connection");
    EXPECT_EQ(overlay->TapText(), "") << "no hint to tap";
    EXPECT_NE(Shot("FatalErrorOverlay.png"), nullptr);
    // The tap goes straight to the dimmer's handler, where an ordinary overlay would take it as a
    // wish to close.
    overlay->Hider().OnPointerClick();
    Frames(20);
    EXPECT_TRUE(overlay->GetGameObject().ActiveSelf());
    struct Case {
        const char* title;
        const char* description;
        const char* shownTitle;
        const char* shownSubtitle;
    };
    for (const Case& c : {Case{"New data", "Update the game", "New data", "Update the game"},
                          Case{"", "Update the game", "Error", "Fatal error code: "}}) {
        // Shown again over itself without closing first. The texts change within the call, so no
        // frames are needed before they are read.
        overlay->Show(7, true, c.title, c.description);
        EXPECT_EQ(overlay->TitleText(), c.shownTitle);
        EXPECT_EQ(overlay->SubtitleText(), c.shownSubtitle);
    }
    // Disposed by hand, because the window manager the fixture tears down knows nothing of it.
    overlay->Dispose();
}

} // namespace

} // namespace SystemWindowsTests
