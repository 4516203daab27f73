#pragma once

#include "Game/Windows/Window.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class IconSwitchButton;
class SettingsAvatarItem;
class UIGrayscaleShader;

// Sound and music switches, the player's avatar, the build's and player's
// ids, and the ways to language, help, privacy, more settings, sign-in and
// account deletion; which buttons show depends on the player the game runs
// as and the control library's flags. Buttons are bound once, at the first
// preparation; every opening shows the stored settings.
class MainSettingsWindow : public Window {
public:
    static constexpr const char* PREFAB = "MainSettingsWindow";
    static constexpr const char* PREFAB_WITH_TRAFFIC = "MainSettingsWindowWithTraffic";
    static constexpr const char* SOUND_BUTTON = "soundBtn";
    static constexpr const char* MUSIC_BUTTON = "musicBtn";
    static constexpr const char* SIGN_IN_BUTTON = "signInBtn";
    static constexpr const char* EXIT_BUTTON = "exitBtn";
    static constexpr const char* LANGUAGE_BUTTON = "languageBtn";
    static constexpr const char* HELP_BUTTON = "helpBtn";
    static constexpr const char* PRIVACY_BUTTON = "privacyBtn";
    static constexpr const char* ADVANCED_BUTTON = "advancedBtn";
    static constexpr const char* EDIT_BUTTON = "editBtn";
    static constexpr const char* DELETE_ACCOUNT_BUTTON = "deleteAccountBtn";
    static constexpr const char* PERSONAL_DATA_BUTTON = "personalDataBtn";
    static constexpr const char* TRAFFIC_BUTTON = "trafficGroup/trafficBtn";
    static constexpr const char* AVATAR = "avatar";
    // The maker's pages, opened in the web view.
    static constexpr const char* SUPPORT_PAGE_URL = "https://norvellan.games/#support";

    // What the platform's services do for the window's buttons: the social
    // sign-in flow, the web view, the shipped privacy page and the consent
    // form unless replaced (tests); each left empty does nothing (the web
    // pages then go to the system's URL handler).
    struct Services {
        // The social sign-in flow, from its button.
        std::function<void(MainSettingsWindow&)> signIn;
        // The web view with an address.
        std::function<void(const std::string&)> openWebPage;
        // The privacy page shipped with the build, when offline.
        std::function<void()> openOfflinePrivacyPage;
        std::function<bool()> isConsentFormAvailable;
        std::function<void()> showConsentForm;
    };
    static void SetServices(Services services);
    static Services PlatformServices();
    static const Services& GetServices();

    ~MainSettingsWindow() override;

    void Load();

    // The sign-in button's rule: shown while the player's kind of account is
    // not signed in and its sign-in is enabled; never on a Google Play Games
    // PC or ChromeOS.
    static bool SignInButtonShown();
    // Again after a sign-in attempt.
    void RefreshSignInButton();

    Engine::Button* Button(const char* path);
    IconSwitchButton* SoundSwitch() { return _soundBtn; }
    IconSwitchButton* MusicSwitch() { return _musicBtn; }
    std::string BuildVersionText() const;
    std::string UserIdText() const;
    bool IsShown(const char* path);

protected:
    void PrepareContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void FindParts();
    void ShowSwitches();
    void LoadAvatar();
    void LoadTraffic();
    void OnHelp();
    void OnPrivacy();
    void OnEditAvatar();
    void OnLanguage();

    bool _partsFound = false;
    Engine::Text* _title = nullptr;
    Engine::Button* _signInButton = nullptr;
    Engine::Button* _exitButton = nullptr;
    Engine::Button* _languageButton = nullptr;
    Engine::Button* _helpButton = nullptr;
    Engine::Button* _privacyButton = nullptr;
    Engine::Button* _advancedButton = nullptr;
    Engine::Button* _editButton = nullptr;
    Engine::Button* _deleteAccountButton = nullptr;
    Engine::Button* _personalDataButton = nullptr;
    Engine::Button* _trafficButton = nullptr;
    IconSwitchButton* _soundBtn = nullptr;
    IconSwitchButton* _musicBtn = nullptr;
    Engine::Text* _buildVersion = nullptr;
    Engine::Text* _userId = nullptr;
    Engine::Text* _library = nullptr;
    Engine::Text* _editAvatarLabel = nullptr;
    Engine::Text* _trafficTitle = nullptr;
    SettingsAvatarItem* _avatar = nullptr;
    Engine::GameObject* _border = nullptr;
    Engine::GameObject* _battlepassBorder = nullptr;
    Engine::Image* _battlepassBorderImage = nullptr;
    UIGrayscaleShader* _advancedBtnGrayscale = nullptr;
    Engine::GameObject* _trafficGroup = nullptr;
    Engine::GameObject* _trafficGift = nullptr;
    Engine::Image* _trafficBannerImg = nullptr;
    Game::Locale::MainSettings _mainSettingLocale;
    int _soundListener = 0;
    int _musicListener = 0;
};

} // namespace Norvellan::Game
