#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Game/Social/Services/SocialService.h"

#include <functional>
#include <memory>

namespace Norvellan::Game {

// The sign-in package's authentication manager: delivers its pending
// callbacks when pumped. None on this platform.
class IAppleAuthManager {
public:
    virtual ~IAppleAuthManager() = default;
    virtual void Update() = 0;
};

// Sign in with Apple as far as the game asks it: whether the player is
// signed in, and signing out. Nothing on this platform signs in, so it is
// never logged in here and the requests never name Apple.
class AppleSignInService final : public SocialService, public Core::IUpdateHandler {
public:
    AppleSignInService() = default;
    ~AppleSignInService() override;

    // Made on first use.
    static AppleSignInService& Instance();
    // Tests: a fresh service becomes the instance.
    static void ResetForTests();

    bool IsInitialized() const override { return _initializeDirtyFlag; }
    // Only with a social id in the player's settings, whatever the flag says.
    bool IsLoggedIn() const override;
    // Starts pumping the authentication manager each frame; onDone is not called.
    void Initialize(std::function<void()> onDone) override;
    // Keeps onDone; nothing on this platform answers it.
    void Login(std::function<void(ESocialService)> onDone) override;
    // The player's social id becomes empty.
    void Logout() override;
    void Update() override;

    void SetAuthManager(std::unique_ptr<IAppleAuthManager> manager) { _appleAuthManager = std::move(manager); }
    // Tests: the flag the package's own sign-in would set.
    void SetLoggedInFlagForTests(bool value) { _loggedInDirtyFlag = value; }

private:
    std::unique_ptr<IAppleAuthManager> _appleAuthManager;
    bool _initializeDirtyFlag = false;
    bool _loggedInDirtyFlag = false;
    bool _updateRegistered = false;
    std::function<void(ESocialService)> _loginCallback;
};

} // namespace Norvellan::Game
