/*
 * Opens the settings, language, avatar, nickname and delete-account windows over a started player,
 * clicks their buttons and checks what they show, store and open. The fixture builds the world and
 * the window manager; a test sets up state, opens a window through the manager, steps frames until
 * it has settled, then fetches the cached window by its template name. Runtime, sign-in services,
 * library catalogues and the main window's services are shared by the whole process, so they are
 * set before an opening and partly restored in teardown. Claims about drawing are checked on
 * screenshots, by comparing pixels inside and outside a field. The font clean-up is tested without
 * a world, over packages whose answers the test releases by hand.
 */
#include "Assets/PackageArchive.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/UI/InfiniteScroll.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Catalogues/AvatarsLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Platform/PrivacyPolicyPage.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/Support/GameFeedback.h"
#include "Game/UI/Buttons/IconSwitchButton.h"
#include "Game/UI/Components/AvatarGridItem.h"
#include "Game/UI/Components/SettingsAvatarItem.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Game/Windows/AdvancedSettingsWindow.h"
#include "Game/Windows/AvatarNicknameWindow.h"
#include "Game/Windows/AvatarWindow.h"
#include "Game/Windows/DeleteAccountWindow.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/LanguageButton.h"
#include "Game/Windows/LanguageSettingsWindow.h"
#include "Game/Windows/MainSettingsWindow.h"
#include "Platform/Platform.h"
#include "Render/FontAsset.h"
#include "Scene/GameObject.h"
#include "Storage/DataPaths.h"
#include "Storage/File.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedFacebookSdk.h"
#include "Support/ShippedPackages.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/InputField.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SettingsWindowsTests {

namespace {

namespace Game = Norvellan::Game;
using Engine::Platform::RuntimePlatform;
using Game::GameWindowManager;
using Game::WindowState;

// Connection state that a test flips by hand: the privacy button is clicked once with it true and
// once with it false, which separates the web page from the offline one.
class SettingsOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    // Starts as connected, so a test that doesn't touch it runs online.
    bool online = true;
};

// The started player with the shipped library, its windows on the real
// windows layer with the shipped UI package; Facebook over a scripted SDK.
class SettingsWindowsTest : public TestSupport::ShippedUiWorld {
protected:
    // The order matters: the scripted SDK and the cleared services go in before Start(), so the
    // player starts against them, and the window manager comes last because it needs a layer on
    // the canvas.
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // looked up here; going on would start a player in a world that was not built.
        if (HasFatalFailure())
            return;
        auto sdk = std::make_unique<TestSupport::ScriptedFacebookSdk>();
        // Taken before the move, which empties the unique_ptr. The tests steer the login state
        // through this raw pointer, so it may be used only until the next reset replaces the SDK.
        facebook = sdk.get();
        Game::FacebookSocialService::ResetForTests(std::move(sdk));
        Game::AppleSignInService::ResetForTests();
        Game::GameFeedback::ResetForTests();
        Game::OperatingSystem::ResetOpenedForTests();
        player = &Start();
        Engine::RectTransform* canvas = CreateCanvas();
        windows = std::make_unique<GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    }
    // The windows are destroyed before the base tears down the world they stand in. Once the
    // Facebook service has been reset here, the facebook pointer must not be used again.
    void TearDown() override
    {
        Engine::Platform::SetRuntimeForTests({});
        // A test may have set services whose lambdas capture its locals by reference; default
        // services drop them, so that a later click can't reach locals that are gone.
        Game::MainSettingsWindow::SetServices(Game::MainSettingsWindow::PlatformServices());
        windows.reset();
        Game::FacebookSocialService::ResetForTests(std::make_unique<TestSupport::ScriptedFacebookSdk>());
        Game::AppleSignInService::ResetForTests();
        ShippedUiWorld::TearDown();
    }
    // Calls the button's handler directly, with no search for what lies under the pointer, so a
    // button covered by another element still answers. The assertion ends only this helper: after
    // a null button the test is marked failed but runs on.
    static void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // The avatar window drawn with the player's nickname, and where its
    // field lies on the shot (screen pixels, y up).
    std::shared_ptr<Engine::Texture2D> ShootNickname(const std::string& name, Engine::Vector3 (&field)[4])
    {
        // Stored before the opening, so that the window draws this name. Opening and closing
        // within one call lets consecutive shots differ by the name alone.
        player->GetData()->avatarData.nickname = name;
        windows->OpenAvatarWindow(false, nullptr);
        Frames(20);
        auto* avatar = Cached<Game::AvatarWindow>(Game::AvatarWindow::PREFAB);
        Engine::Transform* found = avatar ? avatar->GetTransform().Find("nicknameField") : nullptr;
        // A missing window or field gives a null shot and leaves the corners unwritten, so callers
        // assert on the shot before they read the field.
        if (!found)
            return nullptr;
        auto shot = Shot("AvatarWindow-nickname.png");
        // Read once drawn: the first drawing lays the window out.
        static_cast<Engine::RectTransform&>(*found).GetWorldCorners(field);
        // Closed and given its frames here, so that the next call starts from a closed window.
        avatar->Close();
        Frames(20);
        return shot;
    }
    static std::string TextAt(Game::Window& window, const char* path)
    {
        Engine::Transform* found = window.GetTransform().Find(path);
        auto* text = found ? found->GetGameObject().GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Looks the window up by template name, so it is called after an opening. Null means either
    // that no object is cached under that name or that it has no T on it.
    template <typename T>
    static T* Cached(const char* templateName)
    {
        Engine::GameObject* object = GameWindowManager::CachedWindowAsset(templateName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Game::ControlClient& Client()
    {
        // The cast lets a test change flags in place on the object the library itself points to;
        // flags set on a copy would not be seen by the windows.
        return const_cast<Game::ControlClient&>(*Game::ControlLibrary::Instance()->Client());
    }
    // The shipped library with its avatars replaced by count copies of its
    // first one, ids 1 to count; the library reads the data while it lives.
    static auto LoadAvatars(int count)
    {
        // Edits the shipped document and parses it again, so everything besides the avatars stays
        // as shipped.
        auto document = nlohmann::json::parse(Engine::File::ReadAllText(std::filesystem::path(QM_SOURCE_DIR) / "content"
                                                                        / "library" / "src" / "Library_en.json"));
        auto& avatars = document["avatars"];
        // A copy, not a reference: the next line replaces the array that holds the first avatar,
        // which would leave a reference dangling.
        const nlohmann::json first = avatars[0];
        avatars = nlohmann::json::array();
        for (int id = 1; id <= count; ++id) {
            nlohmann::json item = first;
            item["id"] = id;
            avatars.push_back(item);
        }
        auto data = Game::LibrariesData::FromJson(document.dump());
        Game::AvatarsLibrary::Instance()->Load(*data);
        // Callers must keep this in a local even if they never read it; dropping the result would
        // free the data while the avatars library still reads it.
        return data;
    }
    Game::MainSettingsWindow* OpenMain()
    {
        // The frames after the call let the opening play out: tests expect the Open state straight
        // after this helper. The result is null if the window was not cached.
        windows->OpenMainSettingsWindow(false, nullptr);
        Frames(20);
        return Cached<Game::MainSettingsWindow>(Game::MainSettingsWindow::PREFAB);
    }

    SettingsOnline network;
    Game::Player* player = nullptr;
    TestSupport::ScriptedFacebookSdk* facebook = nullptr;
    std::unique_ptr<GameWindowManager> windows;
};

// Its texts, then which buttons each kind of player sees: delete account
// only on an iPhone or a Mac, sign-in while nobody is signed in (never on a
// Google Play Games PC or ChromeOS), advanced greyed and locked on a Windows
// Store player and gone on the web.
TEST_F(SettingsWindowsTest, TheMainSettingsShowTheBuildAndPlayerAndTheButtonsOfThePlayersKind)
{
    player->Settings()->SetId(4021);
    Game::MainSettingsWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(TextAt(*window, "title"), "Settings");
    EXPECT_EQ(window->BuildVersionText(), "Build version: " + Game::OperatingSystem::GameVersion());
    // Guards the check above, which would also hold if the version were unknown, since both sides
    // would then say "n/a".
    EXPECT_NE(Game::OperatingSystem::GameVersion(), "n/a");
    EXPECT_EQ(window->UserIdText(), "User id: 4021");
    EXPECT_EQ(TextAt(*window, "languageBtn/label"), "Language");
    EXPECT_EQ(TextAt(*window, "privacyBtn/label"), "Privacy");
    EXPECT_EQ(TextAt(*window, "soundLabel"), "Sound");
    EXPECT_FALSE(window->IsShown(Game::MainSettingsWindow::EXIT_BUTTON));
    EXPECT_FALSE(window->IsShown(Game::MainSettingsWindow::PERSONAL_DATA_BUTTON)) << "no consent form here";
    EXPECT_NE(Shot("MainSettingsWindow.png"), nullptr);
    // Closed before the table starts, since each row has to open the window afresh after its own
    // state is in place.
    window->Close();
    Frames(20);

    // The first four flags are the state set before the opening, the last four what the window
    // must then show. In a runtime the first flag after the platform marks the Google Play Games
    // PC and the second marks ChromeOS.
    struct Case {
        const char* name;
        Engine::Platform::Runtime runtime;
        bool facebookEnabled;
        bool appleEnabled;
        bool facebookIn;
        bool appleIn;
        bool deleteShown;
        bool signInShown;
        bool advancedShown;
        bool advancedLocked;
    };
    // The rows also tell an enabled service from a login. On Linux nobody is in, yet sign-in is
    // hidden because neither service is enabled. On macOS Facebook reports a login while its
    // buttons are off and Apple's are on, and sign-in still shows: a login through a disabled
    // service does not hide it.
    const Case cases[] = {
        {"Linux, Facebook off", {}, false, false, false, false, false, false, true, false},
        {"Android, Facebook on", {RuntimePlatform::Android}, true, false, false, false, false, true, true, false},
        {"Android, signed in", {RuntimePlatform::Android}, true, false, true, false, false, false, true, false},
        {"Google Play Games PC", {RuntimePlatform::Android, true, false}, true, false, false, false, false, false, true, false},
        {"ChromeOS", {RuntimePlatform::Android, false, true}, true, false, false, false, false, false, true, false},
        {"iPhone, nobody in", {RuntimePlatform::IPhonePlayer}, true, true, false, false, true, true, true, false},
        {"iPhone, Apple in", {RuntimePlatform::IPhonePlayer}, true, true, false, true, true, false, true, false},
        {"iPhone, Facebook in", {RuntimePlatform::IPhonePlayer}, true, true, true, false, true, false, true, false},
        {"macOS, Apple out", {RuntimePlatform::OSXPlayer}, false, true, true, false, true, true, true, false},
        {"Windows Store", {RuntimePlatform::WSAPlayerX64}, true, false, false, false, false, true, true, true},
        {"web", {RuntimePlatform::WebGLPlayer}, true, false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All of the row's state is written before OpenMain(), and every flag is written in every
        // row, so nothing is left over from the row before.
        Engine::Platform::SetRuntimeForTests(c.runtime);
        Client().fbAuthorizeButtonsEnabled = c.facebookEnabled;
        Client().appleAuthorizeButtonsEnabled = c.appleEnabled;
        facebook->loggedIn = c.facebookIn;
        // An Apple sign-in lives in two places, the stored social id and the service's own flag.
        // Both are set together, or the row would describe a player who is only half signed in.
        player->Settings()->SetSocialId(c.appleIn ? "apple-user" : "");
        Game::AppleSignInService::Instance().SetLoggedInFlagForTests(c.appleIn);
        window = OpenMain();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->IsShown(Game::MainSettingsWindow::DELETE_ACCOUNT_BUTTON), c.deleteShown);
        EXPECT_EQ(window->IsShown(Game::MainSettingsWindow::SIGN_IN_BUTTON), c.signInShown);
        EXPECT_EQ(window->IsShown(Game::MainSettingsWindow::ADVANCED_BUTTON), c.advancedShown);
        // Looked up in the web row too, where the button is hidden, so lock and grey are checked
        // there as well.
        Engine::Button* advanced = window->Button(Game::MainSettingsWindow::ADVANCED_BUTTON);
        ASSERT_NE(advanced, nullptr);
        EXPECT_EQ(advanced->Interactable(), !c.advancedLocked);
        auto* grey = advanced->GetGameObject().GetComponent<Game::UIGrayscaleShader>();
        ASSERT_NE(grey, nullptr);
        // Locked must show as full grey, 1, and unlocked as 0. The web row comes right after the
        // Windows Store row, so its 0 also shows that no grey is carried over to the next opening.
        EXPECT_FLOAT_EQ(grey->Amount(), c.advancedLocked ? 1.0f : 0.0f);
        window->Close();
        Frames(20);
    }
}

// With the promoted game's offer and package, the settings show its banner from that package.
TEST_F(SettingsWindowsTest, TheTrafficSettingsShowTheOffersBannerFromItsPackage)
{
    ASSERT_NE(player->Traffic, nullptr);
    // The hosted package, loaded as the offer's package loads.
    ASSERT_EQ(Engine::PackageArchive::Unpack(std::string(QM_HOSTED_PACKAGES_DIR) + "/ui/traffic-0840",
                                             Engine::DataPaths::ContentPath() / "bundles_ui_traffic"),
              "");
    // Runs after the unpacking above, which puts the package under the content path. The lambda
    // steps one frame at a time while the load is waited for.
    auto package = TestSupport::LoadShippedPackage("ui/traffic-0840", [this] { Frames(1); });
    ASSERT_NE(package, nullptr);
    // The offer's bundleId, 840, matches the number in the name of the package loaded above.
    const auto offers = Game::LibrariesData::FromJson(
        R"({"traffic":[{"id":1,"targeting":[],"link":"promo.quillmere.invalid/1","maxViewCount":3,)"
        R"("cooldownInHours":0,"bundleId":840,"drop":[]}]})");
    Game::TrafficLibrary::Instance()->Load(*offers);
    // Has to come before the opening: the same open call then uses the template with the traffic
    // group, which is why the window is fetched below under a different name than in the other
    // tests.
    player->Traffic->DebugSetReady(package);
    windows->OpenMainSettingsWindow(false, nullptr);
    Frames(20);
    auto* window = Cached<Game::MainSettingsWindow>(Game::MainSettingsWindow::PREFAB_WITH_TRAFFIC);
    ASSERT_NE(window, nullptr);
    Engine::Transform* banner = window->GetTransform().Find("trafficGroup/banner");
    ASSERT_NE(banner, nullptr);
    auto* image = banner->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    // The sprite's name is compared, since a non-null sprite alone would not tell which picture is
    // shown.
    EXPECT_EQ(image->GetSprite()->Name(), Game::TrafficController::SETTINGS_BANNER);
    EXPECT_NE(Shot("MainSettingsWindowWithTraffic.png"), nullptr);
    window->Close();
    Frames(20);
    // Takes the package away from the controller before the test ends, so that no offer stays
    // ready after it.
    player->Traffic->DebugSetReady(nullptr);
}

// The switches show the stored settings at every opening, a click flips the
// stored value; help writes to the help desk with the support texts' prefix
// (a web page on a Mac), privacy opens the policy online and the shipped page offline.
TEST_F(SettingsWindowsTest, TheSwitchesFlipTheStoredSettingsAndHelpAndPrivacyOpenTheirPages)
{
    // The two settings start with opposite values, so a window that swapped the switches, or
    // showed one value on both, would fail.
    player->Settings()->SetIsSoundsEnabled(true);
    player->Settings()->SetIsMusicEnabled(false);
    int offlinePages = 0;
    std::vector<std::string> webPages;
    // Only the web page opener and the offline page opener are filled in; the other slots stay
    // empty. Both lambdas hold references to this test's locals, and teardown replaces them.
    Game::MainSettingsWindow::SetServices(
        {{}, [&webPages](const std::string& url) { webPages.push_back(url); }, [&offlinePages] { ++offlinePages; }, {}, {}});
    Game::MainSettingsWindow* window = OpenMain();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->SoundSwitch(), nullptr);
    EXPECT_TRUE(window->SoundSwitch()->Enabled());
    EXPECT_FALSE(window->MusicSwitch()->Enabled());
    Click(window->SoundSwitch()->Button());
    Click(window->MusicSwitch()->Button());
    // The stored value and the switch on screen are checked apart, because a click could change
    // one and leave the other behind.
    EXPECT_FALSE(player->Settings()->IsSoundsEnabled());
    EXPECT_TRUE(player->Settings()->IsMusicEnabled());
    EXPECT_FALSE(window->SoundSwitch()->Enabled());
    EXPECT_TRUE(window->MusicSwitch()->Enabled());
    auto* icon = window->GetTransform().Find("soundBtn/icon")->GetGameObject().GetComponent<Engine::Image>();
    auto* off = window->GetTransform().Find("soundBtn/iconOff")->GetGameObject().GetComponent<Engine::Image>();
    EXPECT_EQ(icon->GetSprite(), off->GetSprite()) << "the off picture once off";

    Click(window->Button(Game::MainSettingsWindow::HELP_BUTTON));
    ASSERT_EQ(Game::GameFeedback::OpenedForms().size(), 1u);
    EXPECT_EQ(Game::GameFeedback::OpenedForms()[0], "What could we do better?");
    // The window stays open while the runtime changes, so help has to look at the platform when it
    // is clicked. The list of forms therefore stays at one entry and the support page goes to
    // webPages.
    Engine::Platform::SetRuntimeForTests({RuntimePlatform::OSXPlayer});
    Click(window->Button(Game::MainSettingsWindow::HELP_BUTTON));
    EXPECT_EQ(Game::GameFeedback::OpenedForms().size(), 1u);
    Click(window->Button(Game::MainSettingsWindow::PRIVACY_BUTTON));
    // The online click above adds the policy's address after the support page, while this offline
    // click only raises offlinePages. That gives two web pages in that order and one offline page.
    network.online = false;
    Click(window->Button(Game::MainSettingsWindow::PRIVACY_BUTTON));
    network.online = true;
    EXPECT_EQ(webPages, (std::vector<std::string>{Game::MainSettingsWindow::SUPPORT_PAGE_URL,
                                                  Game::PrivacyPolicyPage::PAGE_URL}));
    EXPECT_EQ(offlinePages, 1);
    window->Close();
    Frames(20);

    // Changed elsewhere: the next opening shows the stored values.
    player->Settings()->SetIsSoundsEnabled(true);
    window = OpenMain();
    // Sound was switched off by the click and set back to true in the store; music has been true
    // since its own click. Both switches must therefore show on.
    EXPECT_TRUE(window->SoundSwitch()->Enabled());
    EXPECT_TRUE(window->MusicSwitch()->Enabled());
    // Advanced opens its window and closes this one.
    Click(window->Button(Game::MainSettingsWindow::ADVANCED_BUTTON));
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    auto* advanced = Cached<Game::AdvancedSettingsWindow>(Game::AdvancedSettingsWindow::PREFAB);
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->State(), WindowState::Open);
}

// Signed in shows the sign-in description and sign-out (never on ChromeOS);
// the notifications switch flips its setting; its done action runs once closed.
TEST_F(SettingsWindowsTest, TheAdvancedSettingsShowSignOutOnlyToASignedInPlayerAndFlipNotifications)
{
    const Game::Locale::MainSettings& texts = Game::LocaleLibrary::Instance()->Locale()->windows.mainSettings;
    // Left on for all rows, so that only the login and the runtime decide whether sign-out is
    // shown.
    Client().fbAuthorizeButtonsEnabled = true;
    // facebookIn is what the SDK reports and signedIn is how the window must treat the player.
    // They differ on ChromeOS, where a logged-in player still gets the notifications text and no
    // sign-out.
    struct Case {
        const char* name;
        Engine::Platform::Runtime runtime;
        bool facebookIn;
        bool signedIn;
    };
    const Case cases[] = {
        {"Android, out", {RuntimePlatform::Android}, false, false},
        {"Android, in", {RuntimePlatform::Android}, true, true},
        {"ChromeOS, in", {RuntimePlatform::Android, false, true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Platform::SetRuntimeForTests(c.runtime);
        facebook->loggedIn = c.facebookIn;
        int done = 0;
        // The action captures a counter that lives for one round, so the window must be closed,
        // and its action run, before the round ends.
        windows->OpenAdvancedSettingsWindow([&done] { ++done; }, false, nullptr);
        Frames(20);
        auto* window = Cached<Game::AdvancedSettingsWindow>(Game::AdvancedSettingsWindow::PREFAB);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextAt(*window, "title"), "More settings");
        EXPECT_EQ(window->DescriptionText(), c.signedIn ? texts.signInDescription : texts.notificationsDescription);
        EXPECT_EQ(window->SignOutButton()->GetGameObject().ActiveSelf(), c.signedIn);
        window->Close();
        Frames(20);
        // Exactly one: an action that ran twice would fail here just as one that was dropped.
        EXPECT_EQ(done, 1);
    }
    Engine::Platform::SetRuntimeForTests({});
    player->Settings()->SetIsNotificationsEnabled(true);
    windows->OpenAdvancedSettingsWindow({}, false, nullptr);
    Frames(20);
    auto* window = Cached<Game::AdvancedSettingsWindow>(Game::AdvancedSettingsWindow::PREFAB);
    ASSERT_NE(window->NotificationsSwitch(), nullptr);
    EXPECT_TRUE(window->NotificationsSwitch()->Enabled());
    Click(window->NotificationsSwitch()->Button());
    EXPECT_FALSE(player->Settings()->IsNotificationsEnabled());
    EXPECT_NE(Shot("AdvancedSettingsWindow.png"), nullptr);
    // The second click has to bring the setting back to true; a handler that could only switch it
    // off would pass the first check.
    Click(window->NotificationsSwitch()->Button());
    EXPECT_TRUE(player->Settings()->IsNotificationsEnabled());
}

// A button per listed language, made once; the language in use only closes
// the window, at every opening; another one becomes the locale.
TEST_F(SettingsWindowsTest, TheLanguageWindowListsEachLanguageOnceAndThePickedOneBecomesTheLocale)
{
    // Fixes the language in use, so that the clicks on "en" below are clicks on the current one.
    // It is set before the subscription, so this choice is not counted as a change.
    player->Settings()->SetLocale("en");
    int changes = 0;
    auto changed = player->Settings()->OnLanguageChanged().Subscribe([&changes] { ++changes; });
    auto* window = static_cast<Game::LanguageSettingsWindow*>(nullptr);
    // The second opening is what proves the list is not built twice: a window that added its
    // buttons each time would count 4 here, not 2.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        windows->OpenLanguageSettingsWindow(false, nullptr);
        Frames(20);
        window = Cached<Game::LanguageSettingsWindow>(Game::LanguageSettingsWindow::PREFAB);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->State(), WindowState::Open);
        EXPECT_EQ(TextAt(*window, "title"), "Language");
        EXPECT_EQ(window->ButtonCount(), 2u);
        ASSERT_NE(window->ButtonOf("de"), nullptr);
        EXPECT_EQ(window->ButtonOf("de")->Label(), "Deutsch");
        EXPECT_EQ(window->ButtonOf("en")->Label(), "English");
        if (opening == 0) {
            EXPECT_NE(Shot("LanguageSettingsWindow.png"), nullptr);
        }
        Click(window->ButtonOf("en")->GetButton());
        Frames(20);
        EXPECT_EQ(window->State(), WindowState::Closed);
        EXPECT_EQ(player->Settings()->Locale(), "en");
        // Choosing the current language must not announce a change, even though the window closes
        // as it does for a real choice.
        EXPECT_EQ(changes, 0);
    }
    // The window is cached, so the pointer found in the loop still serves for this third opening.
    windows->OpenLanguageSettingsWindow(false, nullptr);
    Frames(20);
    Click(window->ButtonOf("de")->GetButton());
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(player->Settings()->Locale(), "de");
    EXPECT_EQ(changes, 1);
}

// The key itself is returned when the list has no name for it, so there is still something to
// show. The known "de" is looked up first to prove that a successful lookup logs nothing.
TEST_F(SettingsWindowsTest, ALanguageMissingFromTheListShowsItsKeyAndLogsTheError)
{
    EXPECT_EQ(Game::LanguageButton::LanguageName("de"), "Deutsch");
    EXPECT_FALSE(log.Mentions("not find"));
    EXPECT_EQ(Game::LanguageButton::LanguageName("xx"), "xx");
    EXPECT_TRUE(log.Mentions("Settings 'client.language' with key 'xx' not find."));
}

// A font package that answers its font on a later call, as the engine's does.
class FontPackage final : public TestSupport::EmptyAssetFactory {
public:
    explicit FontPackage(std::shared_ptr<Engine::FontAsset> font) : _font(std::move(font)) {}
    // Only queues the answer; the test decides when it arrives by running the pending calls. The
    // answer is the font if it has the requested name, and null for another name or for a package
    // without a font.
    void GetFontAssetAsync(const std::string& name, std::function<void(FontPtr)> onDone, bool) override
    {
        // onDone and the name are captured by value because the call runs after this function has
        // returned. It also captures this, so the package must outlive its pending calls.
        pending.push_back([this, name, onDone] { onDone(_font && _font->Name() == name ? _font : nullptr); });
    }
    std::vector<std::function<void()>> pending;

private:
    // Null when the row under test has no fallback of this package's name.
    std::shared_ptr<Engine::FontAsset> _font;
};

// The fallbacks leave both fonts one after another, "CurrencySign" staying;
// an unknown fallback or a missing package refuses the change before any
// font is removed.
TEST(LanguageButtonFonts, AsianFallbacksLeaveBothFontsAndARefusedChangeLeavesThemWhole)
{
    // One capture serves all rows. The refused rows stand last, so the rows that expect no message
    // are checked before one is logged.
    TestSupport::LogCapture log;
    const auto font = [](const char* name) { return std::make_shared<Engine::FontAsset>(name, std::string()); };
    // The fallbacks go into both fonts in this order, and left is what both must hold afterwards,
    // in order. cleaned is the value the callback must receive; krPackage false leaves the kr
    // package out.
    struct Case {
        const char* name;
        std::vector<const char*> fallbacks;
        bool krPackage;
        bool cleaned;
        std::vector<std::string> left;
    };
    // In the row with "ch" and "xx", "ch" alone could be removed, but "xx" is unknown, so the
    // answer is false and both names stay. The last row is the same with a known "kr" whose
    // package is absent: "ch" must not be gone by the time the change is refused.
    const Case cases[] = {
        {"currency sign and Chinese", {"CurrencySign", "ch"}, true, true, {"CurrencySign"}},
        {"all three", {"ch", "jp", "kr"}, true, true, {}},
        {"none", {}, true, true, {}},
        {"an unknown fallback", {"ch", "xx"}, true, false, {"ch", "xx"}},
        {"a missing package", {"ch", "kr"}, false, false, {"ch", "kr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::LanguageButton::Fonts fonts;
        fonts.myriadPro = font("MyriadPro-Regular SDF");
        fonts.poetsenOne = font("PoetsenOne-Regular SDF");
        std::vector<std::shared_ptr<Engine::FontAsset>> assets;
        for (const char* name : c.fallbacks) {
            assets.push_back(font(name));
            // Both tables get the same asset object, so taking it out of one font says nothing
            // about the other; each table is checked at the end.
            fonts.myriadPro->FallbackFontTable().push_back(assets.back());
            fonts.poetsenOne->FallbackFontTable().push_back(assets.back());
        }
        const auto find = [&assets](const char* name) -> std::shared_ptr<Engine::FontAsset> {
            for (const auto& asset : assets)
                if (asset->Name() == name)
                    return asset;
            return nullptr;
        };
        // The test keeps its own pointers of the concrete type, since it needs each package's
        // pending list after handing the packages to fonts.
        auto ch = std::make_shared<FontPackage>(find("ch"));
        auto jp = std::make_shared<FontPackage>(find("jp"));
        auto kr = std::make_shared<FontPackage>(find("kr"));
        fonts.ch = ch;
        fonts.jp = jp;
        // Only the entry in fonts becomes null; kr itself still exists, so the loop below can
        // visit all three packages in every row.
        fonts.kr = c.krPackage ? kr : nullptr;
        // Empty until the callback runs, which tells "never answered" apart from "refused", a
        // false.
        std::optional<bool> result;
        Game::LanguageButton::CleanFonts(fonts, [&result](bool cleaned) { result = cleaned; });
        // One font at a time: each package answers before the next is asked.
        for (int round = 0; round < 4; ++round)
            for (auto* package : {ch.get(), jp.get(), kr.get()}) {
                EXPECT_LE(ch->pending.size() + jp->pending.size() + kr->pending.size(), 1u);
                // The list is moved out before its calls run, because an answer may lead to the
                // next request, and adding to the vector being walked would invalidate the loop.
                auto calls = std::move(package->pending);
                package->pending.clear();
                for (auto& call : calls)
                    call();
            }
        // Also covers the row without fallbacks, where nothing has to be loaded but the callback
        // must still come.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.cleaned);
        for (const auto* owner : {&fonts.myriadPro, &fonts.poetsenOne}) {
            std::vector<std::string> left;
            for (const auto& fallback : (*owner)->FallbackFontTable())
                left.push_back(fallback->Name());
            EXPECT_EQ(left, c.left) << (*owner)->Name();
        }
        // A refusal must be logged and a finished change must not, so the message is expected
        // exactly when cleaned is false.
        EXPECT_EQ(log.Mentions("Can't unload font with locale :"), !c.cleaned);
    }
}

// Nine avatars give three rows, the last with one avatar; a tap chooses and
// stores a picture avatar; the nickname shows, or the placeholder when there
// is none, and the nickname window's OK stores through this window.
TEST_F(SettingsWindowsTest, TheAvatarWindowBuildsRowsOfFourAndStoresTheChosenAvatarAndName)
{
    // Nine avatars in rows of four make 4 + 4 + 1, so the third row holds avatar 9 alone in its
    // first slot.
    const auto data = LoadAvatars(9);
    player->GetData()->avatarData.nickname.clear();
    player->GetData()->avatarData.avatarType = Game::EAvatarType::Image;
    // Avatar 6 is neither the first nor the last, so finding it selected below means that the
    // stored id was followed and not a default.
    player->GetData()->avatarData.avatarLibItemId = 6;

    windows->OpenAvatarWindow(false, nullptr);
    Frames(20);
    auto* window = Cached<Game::AvatarWindow>(Game::AvatarWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(TextAt(*window, "title"), "Your profile");
    EXPECT_TRUE(window->PlaceholderShown());
    EXPECT_EQ(TextAt(*window, "nicknameField/placeholder"), "Choose a name");
    EXPECT_EQ(window->RowCount(), 3);
    Engine::GameObject* last = window->Row(2);
    ASSERT_NE(last, nullptr);
    auto* row = last->GetComponent<Game::AvatarGridItem>();
    ASSERT_NE(row, nullptr);
    // Slots without an avatar stay in the row and are switched off: in the last row slot 0 is
    // active and slots 1 to 3 are not.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(last->GetTransform().Find(("slot" + std::to_string(slot)).c_str())->GetGameObject().ActiveSelf(),
                  slot == 0)
            << slot;
    ASSERT_NE(window->lastSelectedItem, nullptr);
    EXPECT_EQ(window->lastSelectedItem->ItemId(), 6);
    EXPECT_NE(Shot("AvatarWindow.png"), nullptr);

    Game::AvatarItem* ninth = row->Slot(0);
    ASSERT_NE(ninth, nullptr);
    // Kept before the click, because the click moves lastSelectedItem to the ninth avatar and the
    // sixth has to be checked for losing its mark.
    Game::AvatarItem* sixth = window->lastSelectedItem;
    Click(ninth->ItemButton());
    EXPECT_TRUE(ninth->Selected());
    EXPECT_FALSE(sixth->Selected());
    EXPECT_EQ(window->lastSelectedItem, ninth);
    EXPECT_EQ(player->GetData()->avatarData.avatarLibItemId, 9);
    EXPECT_EQ(player->GetData()->avatarData.avatarType, Game::EAvatarType::Image);

    // The placeholder must also follow a name emptied through the window, not just one that was
    // empty at the opening.
    window->SetNickname("");
    EXPECT_TRUE(window->PlaceholderShown());
    Click(window->Button(Game::AvatarWindow::EDIT_BUTTON));
    Frames(20);
    auto* nickname = Cached<Game::AvatarNicknameWindow>(Game::AvatarNicknameWindow::PREFAB);
    ASSERT_NE(nickname, nullptr);
    ASSERT_EQ(nickname->State(), WindowState::Open);
    EXPECT_TRUE(nickname->CloseButton()->GetGameObject().ActiveSelf());
    // The hyphen and the space are dropped from what is typed, while letters and digits stay:
    // "Ann-Marie 2" becomes "AnnMarie2".
    nickname->Input()->SetText("Ann-Marie 2");
    Click(nickname->OkButton());
    Frames(20);
    EXPECT_FALSE(window->PlaceholderShown());
    EXPECT_EQ(window->NicknameText(), "AnnMarie2");
    // The name is already in the player's data after OK, before the save button of the avatar
    // window is clicked.
    EXPECT_EQ(player->GetData()->avatarData.nickname, "AnnMarie2");
    Click(window->Button(Game::AvatarWindow::SAVE_BUTTON));
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
}

// A list left scrolled to its end shows its first rows again when the window
// opens again: the rows are built anew from the first one.
TEST_F(SettingsWindowsTest, TheAvatarWindowOpenedAgainShowsItsFirstRows)
{
    // 80 avatars in rows of four make 20 rows, enough that the list can't show them all and has to
    // reuse its row views.
    const auto data = LoadAvatars(80);

    windows->OpenAvatarWindow(false, nullptr);
    Frames(20);
    auto* window = Cached<Game::AvatarWindow>(Game::AvatarWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    auto* scroll = window->GetGameObject().GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    auto* list = scroll->GetGameObject().GetComponent<Norvellan::Core::InfiniteScroll>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 20);
    ASSERT_LT(list->Views().size(), 20u) << "the list recycles its rows";
    ASSERT_TRUE(list->IsVisible(0));
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(20);
    // Without this check the test could pass on a list that never moved, since row 0 would have
    // been visible all along.
    ASSERT_FALSE(list->IsVisible(0)) << "scrolled to its end";
    window->Close();
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Closed);

    windows->OpenAvatarWindow(false, nullptr);
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Open);
    // Reads the list found before the closing: the window is cached, so the opening has to bring
    // this same list back to its start.
    EXPECT_TRUE(list->IsVisible(0));
}

// A nickname of as many of the widest letters as the input takes draws
// inside its field, in the nickname window and in the avatar window.
TEST_F(SettingsWindowsTest, ALongestNicknameOfWideLettersStaysInsideItsFields)
{
    const auto data = LoadAvatars(1);
    // Where the text drew wider than its rectangle, in screen pixels.
    const auto overflow = [](Game::Window& window, const char* path) {
        Engine::Transform* found = window.GetTransform().Find(path);
        auto* text = found ? found->GetGameObject().GetComponent<Engine::Text>() : nullptr;
        // A negative result can't equal the expected 0, so a wrong path fails the test and is not
        // taken for text that fits.
        if (!text)
            return -1.0f;
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform&>(text->GetTransform()).GetWorldCorners(corners);
        const float scale = text->GetCanvas() ? text->GetCanvas()->ScaleFactor() : 1.0f;
        // Corners 0 and 2 are opposite ones, so their x distance is the field's width, brought to
        // pixels by the canvas scale. A field 200 units wide at scale 1.5 offers 300 pixels; text
        // needing 310 gives 10, and text needing 290 is clamped to 0.
        return std::max(0.0f, text->PreferredWidth() - (corners[2].x - corners[0].x) * scale);
    };
    // Two Latin and two Cyrillic letters. In UTF-8 each of the Cyrillic ones takes two bytes, so a
    // name of 16 of them is 32 bytes long, and a limit counted in bytes would cut it in half.
    for (const char* letter : {"W", "M", "\u0416", "\u0428"}) {
        std::string name;
        for (int i = 0; i < 16; ++i)
            name += letter;
        SCOPED_TRACE(name);
        player->GetData()->avatarData.nickname = name;
        windows->OpenAvatarWindow(false, nullptr);
        Frames(20);
        auto* avatar = Cached<Game::AvatarWindow>(Game::AvatarWindow::PREFAB);
        ASSERT_NE(avatar, nullptr);
        Click(avatar->Button(Game::AvatarWindow::EDIT_BUTTON));
        Frames(20);
        auto* nickname = Cached<Game::AvatarNicknameWindow>(Game::AvatarNicknameWindow::PREFAB);
        ASSERT_NE(nickname, nullptr);
        // Types 17 letters, one more than the input takes; the next line expects the last one to
        // be dropped.
        nickname->Input()->SetText(name + letter);
        ASSERT_EQ(nickname->InputText(), name) << "the input takes 16 letters";
        // The shot comes before the measuring because drawing is what lays the window out; corners
        // read earlier might not be the final ones.
        ASSERT_NE(Shot("AvatarNicknameWindow-long.png"), nullptr);
        EXPECT_EQ(overflow(*nickname, "input/text"), 0.0f);
        // The avatar window is still open behind the nickname window and draws the name stored
        // before it opened, so both fields are measured from the one drawing.
        EXPECT_EQ(overflow(*avatar, "nicknameField/nickname"), 0.0f);
        nickname->Close();
        avatar->Close();
        Frames(20);
    }
}

// A saved nickname longer than the input takes (a save from another device
// or from the server) draws only inside its field: the window's frame, the
// edit button and the scene beside it are left as they are.
TEST_F(SettingsWindowsTest, ANicknameLongerThanTheInputTakesDrawsOnlyInsideItsField)
{
    const auto data = LoadAvatars(1);
    Engine::Vector3 field[4];
    // Every shot writes the corners again, so the comparison below uses the field as it lay in the
    // latest one.
    const auto shoot = [&](const std::string& name) { return ShootNickname(name, field); };
    // The baseline: a short name that fits. Pixels that differ from this shot are the ones the
    // nickname changed.
    const auto bare = shoot("Ann");
    ASSERT_NE(bare, nullptr);
    std::string wide;
    for (int i = 0; i < 40; ++i)
        wide += "W";
    std::string words; // Cyrillic, in words wider together than the field
    // Every sixth character is a space, which makes six words of five letters. The spaces let the
    // text wrap, so it could spill out above or below the field and not only sideways.
    for (int i = 0; i < 36; ++i)
        words += i % 6 == 5 ? " " : "\u0416";
    // The three names try different ways out of the field: one unbroken line, words that may wrap,
    // and an explicit line break.
    for (const std::string& name : {wide, words, wide + "\n" + wide}) {
        SCOPED_TRACE(name);
        const auto shot = shoot(name);
        ASSERT_NE(shot, nullptr);
        const TestSupport::ShotChange change = TestSupport::ChangeWithin(
            *bare, *shot, [&](int x, int y) { return TestSupport::WithinCorners(*shot, field, x, y); });
        // Needed beside the next check: a nickname that was not drawn at all would leave nothing
        // outside the field either.
        EXPECT_GT(change.changed, 0) << "the nickname shows";
        EXPECT_EQ(change.outside, 0) << "of " << change.changed << " pixels the nickname changed";
    }
}

// A nickname saved on another device may be spelt as a colour tag: it shows
// its letters, the "<" among them, not an invisible colour.
TEST_F(SettingsWindowsTest, ANicknameSpeltAsATagShowsItsLetters)
{
    const auto data = LoadAvatars(1);
    Engine::Vector3 field[4];
    // The last two digits of the colour are its alpha, 00. Read as a tag, the text would leave
    // just a fully transparent "A" and no ink in the field.
    const auto tagged = ShootNickname("<color=#FFFFFF00>A", field);
    ASSERT_NE(tagged, nullptr);
    const int taggedInk = TestSupport::InkWithin(*tagged, field);
    // The same text without its "<", so it can't be read as a tag. The first shot must have
    // strictly more ink, the extra being the "<" itself.
    const auto spelt = ShootNickname("color=#FFFFFF00>A", field);
    ASSERT_NE(spelt, nullptr);
    EXPECT_GT(taggedInk, TestSupport::InkWithin(*spelt, field));
}

TEST_F(SettingsWindowsTest, DeletingTheAccountWritesToTheHelpDeskAndCancelOnlyCloses)
{
    // Cancel goes first, while no form has been opened. The list of forms is not reset between the
    // rounds, so in the other order cancel would find the form that confirm had opened.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        windows->OpenDeleteAccountWindow(false);
        Frames(20);
        auto* window = Cached<Game::DeleteAccountWindow>(Game::DeleteAccountWindow::PREFAB);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->State(), WindowState::Open);
        EXPECT_EQ(TextAt(*window, "title"), "Delete account");
        Click(confirm ? window->ConfirmButton() : window->CancelButton());
        Frames(20);
        EXPECT_EQ(window->State(), WindowState::Closed);
        // The whole list is compared, so cancel must leave it empty and confirm must add one form
        // and no more.
        EXPECT_EQ(Game::GameFeedback::OpenedForms(),
                  confirm ? std::vector<std::string>{"Please delete my account."} : std::vector<std::string>{});
    }
}

} // namespace

} // namespace SettingsWindowsTests
