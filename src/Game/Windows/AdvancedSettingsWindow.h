#pragma once

#include "Game/Windows/Window.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class IconSwitchButton;

// The notifications switch and, while an account is signed in, its sign-out;
// the description says which. The done action of an opening runs once it
// has closed.
class AdvancedSettingsWindow : public Window {
public:
    static constexpr const char* PREFAB = "AdvancedSettingsWindow";
    static constexpr const char* NOTIFICATIONS_BUTTON = "notificationsBtn";
    static constexpr const char* SIGN_OUT_BUTTON = "signOutBtn";

    ~AdvancedSettingsWindow() override;

    void Load(std::function<void()> onDone);
    void Close() override;

    // Facebook, or Apple where the player signs in with it; never on a
    // Google Play Games PC or ChromeOS.
    static bool IsSignedIn();

    IconSwitchButton* NotificationsSwitch() { return _notificationsBtn; }
    Engine::Button* SignOutButton() { return _signOutButton; }
    std::string DescriptionText() const;

protected:
    void PrepareContent() override;
    void AttachListeners() override;

private:
    void FindParts();
    void SetSignInState();
    void OnNotifications();
    void OnSignOut();

    bool _partsFound = false;
    Engine::Text* _title = nullptr;
    IconSwitchButton* _notificationsBtn = nullptr;
    Engine::Button* _signOutButton = nullptr;
    Engine::Text* _description = nullptr;
    Game::Locale::MainSettings _mainSettingLocale;
    std::function<void()> _onClose;
    int _notificationsListener = 0;
};

} // namespace Norvellan::Game
