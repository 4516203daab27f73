#pragma once

#include "Game/Social/Services/FacebookSdk.h"
#include "Game/Social/Services/SocialService.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Game {

// Sign-in with Facebook. Instance is made on first use, over the platform's
// SDK (CreateFacebookSdk).
class FacebookSocialService final : public SocialService {
public:
    static constexpr const char* READ_PERMISSION = "public_profile";

    explicit FacebookSocialService(std::unique_ptr<IFacebookSdk> sdk);

    static FacebookSocialService& Instance();
    // Tests: a service over the given SDK becomes the instance.
    static void ResetForTests(std::unique_ptr<IFacebookSdk> sdk);

    bool IsInitialized() const override { return _sdk->IsInitialized(); }
    bool IsLoggedIn() const override { return _sdk->IsLoggedIn(); }
    // onDone once the SDK is up, at once when it is already.
    void Initialize(std::function<void()> onDone) override;
    // onDone with Facebook whether or not the login succeeded; a signed-in
    // user becomes the player's social id.
    void Login(std::function<void(ESocialService)> onDone) override;
    // The player's social id becomes empty.
    void Logout() override;
    // The SDK's last login answer: the user id, or none.
    const std::optional<std::string>& LoginResult() const { return _loginResult; }
    void SetAutoLogAppEventsEnabled(bool enabled) { _sdk->SetAutoLogAppEventsEnabled(enabled); }

private:
    std::unique_ptr<IFacebookSdk> _sdk;
    std::function<void()> _initCallback;
    std::function<void(ESocialService)> _loginCallback;
    std::optional<std::string> _loginResult;
};

} // namespace Norvellan::Game
