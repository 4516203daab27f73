#pragma once

#include "Game/Social/Services/SocialService.h"
#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// The choice of social sign-in: Apple, or Facebook (not offered on a macOS
// player, and without an action but on an iPhone player). A sign-in button
// closes the window and starts that service's login with onDone; closeClick
// runs after every close.
class SignInAppleWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "SignInAppleWindow";
    static constexpr const char* APPLE_BUTTON = "appleBtn";
    static constexpr const char* FACEBOOK_BUTTON = "fbBtn";

    SignInAppleWindow() : NoticeWindow(nullptr) {}
    ~SignInAppleWindow() override;

    void Load(std::function<void(ESocialService)> onDone, std::function<void()> closeClick);

    Engine::Button* AppleButton() { return _appleButton; }
    Engine::Button* FacebookButton() { return _fbButton; }

protected:
    void AttachListeners() override;
    void PerformClosed() override;

private:
    void FindParts();
    void OnSignIn(ESocialService service);

    bool _partsFound = false;
    Engine::Button* _appleButton = nullptr;
    Engine::Button* _fbButton = nullptr;
    Game::Locale::SignIn _signInLocale;
    std::function<void(ESocialService)> _onDone;
    std::function<void()> _closeClick;
};

} // namespace Norvellan::Game
