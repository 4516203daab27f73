#include "Game/Windows/MainSettingsWindow.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "App/App.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Platform/ConsentInformation.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Platform/PrivacyPolicyPage.h"
#include "Game/Platform/WebView.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/Social/SocialSignInFlow.h"
#include "Game/Support/GameFeedback.h"
#include "Game/UI/Buttons/IconSwitchButton.h"
#include "Game/UI/Components/SettingsAvatarItem.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace Parts = SystemWindowParts;

namespace {

MainSettingsWindow::Services MainSettingsWindowPlatformServices()
{
    MainSettingsWindow::Services services;
    services.signIn = [](MainSettingsWindow& window) {
        SocialSignInFlow::Options options;
        const Engine::Ref<MainSettingsWindow> shown(&window);
        options.beforeAppleWindow = [shown] {
            if (MainSettingsWindow* settings = shown.Get())
                settings->Close();
        };
        options.onLoginReported = [shown] {
            if (MainSettingsWindow* settings = shown.Get())
                settings->RefreshSignInButton();
        };
        SocialSignInFlow::Start(std::move(options));
    };
    services.openWebPage = [](const std::string& url) { WebView::OpenUrl(url); };
    services.openOfflinePrivacyPage = [] { PrivacyPolicyPage::OpenOffline(); };
    // This platform has no consent form, so the personal data button stays hidden.
    services.showConsentForm = [] { ConsentInformation::ShowPrivacyOptionsForm({}); };
    return services;
}

MainSettingsWindow::Services& MainSettingsWindowServices()
{
    static MainSettingsWindow::Services services = MainSettingsWindowPlatformServices();
    return services;
}

const ControlClient* MainSettingsWindowClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

void MainSettingsWindowShow(Engine::Button* button, bool shown)
{
    if (button)
        button->GetGameObject().SetActive(shown);
}

void MainSettingsWindowOpenPage(const std::string& url)
{
    if (const auto& open = MainSettingsWindow::GetServices().openWebPage)
        open(url);
    else
        OperatingSystem::OpenURL(url);
}

} // namespace

void MainSettingsWindow::SetServices(Services services) { MainSettingsWindowServices() = std::move(services); }

MainSettingsWindow::Services MainSettingsWindow::PlatformServices() { return MainSettingsWindowPlatformServices(); }

const MainSettingsWindow::Services& MainSettingsWindow::GetServices() { return MainSettingsWindowServices(); }

MainSettingsWindow::~MainSettingsWindow() = default;

bool MainSettingsWindow::SignInButtonShown()
{
    if (OperatingSystem::IsGooglePlayGamesPC() || OperatingSystem::IsChromeOS())
        return false;
    const ControlClient* client = MainSettingsWindowClient();
    const bool apple = client && client->appleAuthorizeButtonsEnabled;
    const bool facebook = client && client->fbAuthorizeButtonsEnabled;
    const bool facebookIn = FacebookSocialService::Instance().IsLoggedIn();
    if (OperatingSystem::IsIPhonePlayer() && apple && facebook)
        return !facebookIn && !AppleSignInService::Instance().IsLoggedIn();
    if (OperatingSystem::IsOSXPlayer() && apple)
        return !AppleSignInService::Instance().IsLoggedIn();
    return !facebookIn && facebook;
}

void MainSettingsWindow::RefreshSignInButton() { MainSettingsWindowShow(_signInButton, SignInButtonShown()); }

void MainSettingsWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _title = Parts::Find<Engine::Text>(root, "title");
    _signInButton = Parts::Find<Engine::Button>(root, SIGN_IN_BUTTON);
    _exitButton = Parts::Find<Engine::Button>(root, EXIT_BUTTON);
    _languageButton = Parts::Find<Engine::Button>(root, LANGUAGE_BUTTON);
    _helpButton = Parts::Find<Engine::Button>(root, HELP_BUTTON);
    _privacyButton = Parts::Find<Engine::Button>(root, PRIVACY_BUTTON);
    _advancedButton = Parts::Find<Engine::Button>(root, ADVANCED_BUTTON);
    _editButton = Parts::Find<Engine::Button>(root, EDIT_BUTTON);
    _deleteAccountButton = Parts::Find<Engine::Button>(root, DELETE_ACCOUNT_BUTTON);
    _personalDataButton = Parts::Find<Engine::Button>(root, PERSONAL_DATA_BUTTON);
    _trafficButton = Parts::Find<Engine::Button>(root, TRAFFIC_BUTTON);
    _soundBtn = IconSwitchButton::OfTemplate(Parts::Find<Engine::Button>(root, SOUND_BUTTON));
    _musicBtn = IconSwitchButton::OfTemplate(Parts::Find<Engine::Button>(root, MUSIC_BUTTON));
    _buildVersion = Parts::Find<Engine::Text>(root, "buildVersion");
    _userId = Parts::Find<Engine::Text>(root, "userId");
    _library = Parts::Find<Engine::Text>(root, "library");
    _editAvatarLabel = Parts::LabelOf(_editButton);
    _trafficTitle = Parts::Find<Engine::Text>(root, "trafficGroup/title");
    _border = Parts::FindObject(root, "avatar/border");
    _battlepassBorder = Parts::FindObject(root, "avatar/battlepassBorder");
    _battlepassBorderImage = Parts::Find<Engine::Image>(root, "avatar/battlepassBorder");
    _trafficGroup = Parts::FindObject(root, "trafficGroup");
    _trafficGift = Parts::FindObject(root, "trafficGroup/gift");
    _trafficBannerImg = Parts::Find<Engine::Image>(root, "trafficGroup/banner");
    if (Engine::GameObject* avatar = Parts::FindObject(root, AVATAR)) {
        _avatar = avatar->GetComponent<SettingsAvatarItem>();
        if (!_avatar)
            _avatar = avatar->AddComponent<SettingsAvatarItem>();
    }
    if (_advancedButton) {
        _advancedBtnGrayscale = _advancedButton->GetGameObject().GetComponent<UIGrayscaleShader>();
        if (!_advancedBtnGrayscale)
            _advancedBtnGrayscale = _advancedButton->GetGameObject().AddComponent<UIGrayscaleShader>();
    }
    if (auto* close = Parts::Find<Engine::Button>(root, "closeButton"))
        SetCloseButton(close);
}

void MainSettingsWindow::Load()
{
    FindParts();
    const Game::Locale::WindowsLocale* locale = Locale();
    _mainSettingLocale = locale ? locale->mainSettings : Game::Locale::MainSettings{};
    const Game::Locale::MainSettings& texts = _mainSettingLocale;
    Parts::SetText(_title, texts.title);
    Parts::SetText(_buildVersion, "Build version: " + OperatingSystem::GameVersion());
    const Player* player = Player::Instance();
    const SettingsController* settings = player ? player->Settings() : nullptr;
    Parts::SetText(_userId, "User id: " + std::to_string(settings ? settings->Id() : 0u));
    Parts::SetText(_library, GameLibraryController::GetCurrentVersionForShow());
    if (Engine::Text* label = Parts::LabelOf(_signInButton))
        label->SetText(texts.signInButton);
    Parts::SetLabel(_exitButton, texts.exitButton);
    Parts::SetLabel(_languageButton, texts.languageButton);
    Parts::SetLabel(_helpButton, texts.helpButton);
    Parts::SetLabel(_privacyButton, locale ? locale->privacyPolicy.privacyButtonLabel : std::string());
    Parts::SetLabel(_advancedButton, texts.advancedButton);
    Parts::SetText(_editAvatarLabel, texts.editAvatarButton);
    Parts::SetLabel(_deleteAccountButton, texts.deleteAccountButton);
    Parts::SetLabel(_personalDataButton, texts.personalDataButton);
    Parts::SetText(Parts::Find<Engine::Text>(GetTransform(), "soundLabel"), texts.soundSetting);
    Parts::SetText(Parts::Find<Engine::Text>(GetTransform(), "musicLabel"), texts.musicSetting);
    RefreshSignInButton();
    ShowSwitches();

    MainSettingsWindowShow(_deleteAccountButton, OperatingSystem::IsIPhonePlayer() || OperatingSystem::IsOSXPlayer());
    const auto& consent = GetServices().isConsentFormAvailable;
    MainSettingsWindowShow(_personalDataButton, consent && consent());
    MainSettingsWindowShow(_advancedButton, !OperatingSystem::IsWebPlayer());
    const bool windowsStore = OperatingSystem::IsWindowsStorePlayer();
    if (_advancedButton)
        _advancedButton->SetInteractable(!windowsStore);
    if (_advancedBtnGrayscale)
        _advancedBtnGrayscale->SetAmount(windowsStore ? 1.0f : 0.0f);
    MainSettingsWindowShow(_exitButton, false);
    const ControlClient* client = MainSettingsWindowClient();
    MainSettingsWindowShow(_helpButton, client && client->supportButtonEnabled);
    MainSettingsWindowShow(_privacyButton, client && client->privacyButtonEnabled);
    LoadAvatar();
    LoadTraffic();
}

void MainSettingsWindow::ShowSwitches()
{
    const Player* player = Player::Instance();
    const SettingsController* settings = player ? player->Settings() : nullptr;
    if (_soundBtn)
        _soundBtn->SetState(settings && settings->IsSoundsEnabled());
    if (_musicBtn)
        _musicBtn->SetState(settings && settings->IsMusicEnabled());
}

void MainSettingsWindow::LoadAvatar()
{
    const Player* player = Player::Instance();
    BattlePass* pass = player ? player->RegularBattlePass() : nullptr;
    const bool purchased = pass && pass->IsPurchasedEffectsActive();
    if (_avatar && player && player->GetData()) {
        const AvatarData& avatar = player->GetData()->avatarData;
        _avatar->Load(avatar.avatarLibItemId, avatar.avatarType, purchased);
    }
    const bool passFrame = purchased && pass->IsActive();
    if (_border)
        _border->SetActive(!passFrame);
    if (_battlepassBorder)
        _battlepassBorder->SetActive(passFrame);
    if (passFrame && _battlepassBorderImage)
        _battlepassBorderImage->SetSprite(pass->GetPurchasedFrame());
}

void MainSettingsWindow::LoadTraffic()
{
    const Player* player = Player::Instance();
    const TrafficController* traffic = player ? player->Traffic.get() : nullptr;
    const bool available = traffic && traffic->SettingsWindowTrafficAvailable();
    if (_trafficGroup)
        _trafficGroup->SetActive(available);
    if (!available)
        return;
    const Game::Locale::WindowsLocale* locale = Locale();
    Parts::SetText(_trafficTitle, locale ? locale->traffic.title : std::string());
    Parts::SetLabel(_trafficButton, locale ? locale->traffic.playButton : std::string());
    if (_trafficGift)
        _trafficGift->SetActive(!traffic->IsGiftReceived());
    if (auto banner = _trafficBannerImg ? traffic->GetSettingsBanner() : nullptr)
        _trafficBannerImg->SetSprite(std::move(banner));
}

void MainSettingsWindow::PrepareContent()
{
    Window::PrepareContent();
    ShowSwitches();
}

void MainSettingsWindow::AttachListeners()
{
    Window::AttachListeners();
    if (ListensToClicks())
        return;
    // The switches flip their own icon; the stored value follows.
    if (_musicBtn)
        _musicListener = _musicBtn->AddListener([](BaseButton*) {
            if (Player* player = Player::Instance(); player && player->Settings())
                player->Settings()->SetIsMusicEnabled(!player->Settings()->IsMusicEnabled());
        });
    if (_soundBtn)
        _soundListener = _soundBtn->AddListener([](BaseButton*) {
            if (Player* player = Player::Instance(); player && player->Settings())
                player->Settings()->SetIsSoundsEnabled(!player->Settings()->IsSoundsEnabled());
        });
    ListenClick(_signInButton, [this] {
        if (const auto& signIn = GetServices().signIn)
            signIn(*this);
        else
            Engine::Log::Info("MainSettingsWindow: no sign-in on this build");
    });
    ListenClick(_exitButton, [] {
        if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->OpenQuitWindow({}, [] {
                if (Engine::App* app = Engine::App::Instance())
                    app->Quit();
            }, true);
    });
    ListenClick(_languageButton, [this] { OnLanguage(); });
    ListenClick(_helpButton, [this] { OnHelp(); });
    ListenClick(_privacyButton, [this] { OnPrivacy(); });
    ListenClick(_editButton, [this] { OnEditAvatar(); });
    if (_avatar)
        ListenClick(_avatar->AvatarButton(), [this] { OnEditAvatar(); });
    if (!OperatingSystem::IsWebPlayer())
        ListenClick(_advancedButton, [this] {
            if (GameWindowManager* windows = GameWindowManager::Instance())
                windows->OpenAdvancedSettingsWindow({}, true, nullptr);
            Close();
        });
    ListenClick(_deleteAccountButton, [] {
        if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->OpenDeleteAccountWindow(false);
    });
    ListenClick(_personalDataButton, [] {
        if (const auto& show = GetServices().showConsentForm)
            show();
    });
    const Player* player = Player::Instance();
    if (player && player->Traffic && player->Traffic->SettingsWindowTrafficAvailable())
        ListenClick(_trafficButton, [this] {
            if (Player* owner = Player::Instance(); owner && owner->Traffic)
                owner->Traffic->OnReceiveDrop([this] { Close(); });
        });
}

void MainSettingsWindow::DetachListeners()
{
    if (_musicBtn && _musicListener)
        _musicBtn->RemoveListener(_musicListener);
    if (_soundBtn && _soundListener)
        _soundBtn->RemoveListener(_soundListener);
    _musicListener = _soundListener = 0;
    Window::DetachListeners();
}

void MainSettingsWindow::OnLanguage()
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows)
        return;
    if (Core::InternetChecker::IsConnectionAvailable())
        windows->OpenLanguageSettingsWindow(false, _languageButton ? &_languageButton->GetGameObject() : nullptr);
    else
        windows->OpenInternetAlertWindow({}, false);
}

void MainSettingsWindow::OnHelp()
{
    if (OperatingSystem::IsWindowsStorePlayer() || OperatingSystem::IsOSXPlayer()) {
        MainSettingsWindowOpenPage(SUPPORT_PAGE_URL);
        return;
    }
    const Game::Locale::WindowsLocale* locale = Locale();
    GameFeedback::Open(locale ? locale->rate.support.mailPrefix : std::string());
}

void MainSettingsWindow::OnPrivacy()
{
    if (Core::InternetChecker::IsConnectionAvailable()) {
        MainSettingsWindowOpenPage(PrivacyPolicyPage::PAGE_URL);
        return;
    }
    if (const auto& offline = GetServices().openOfflinePrivacyPage)
        offline();
    else
        Engine::Log::Info("MainSettingsWindow: no offline privacy page on this build");
}

void MainSettingsWindow::OnEditAvatar()
{
    Close();
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenAvatarWindow(true, nullptr);
}

Engine::Button* MainSettingsWindow::Button(const char* path)
{
    FindParts();
    return Parts::Find<Engine::Button>(GetTransform(), path);
}

std::string MainSettingsWindow::BuildVersionText() const { return Parts::TextOf(_buildVersion); }

std::string MainSettingsWindow::UserIdText() const { return Parts::TextOf(_userId); }

bool MainSettingsWindow::IsShown(const char* path)
{
    Engine::GameObject* object = Parts::FindObject(GetTransform(), path);
    return object && object->ActiveSelf();
}

} // namespace Norvellan::Game
