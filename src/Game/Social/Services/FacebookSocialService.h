#pragma once

#include "Game/Social/Services/FacebookSdk.h"
#include "Game/Social/Services/SocialService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Game {

// Sign-in with Facebook. Instance is made on first use, over the platform's
// SDK (CreateFacebookSdk).
class FacebookSocialService final : public SocialService {
public:
    static constexpr const char* READ_PERMISSION = "public_profile";
    // The Facebook app's Android package.
    static constexpr const char* APP_PACKAGE_NAME = "com.facebook.katana";
    using UrlOpener = std::function<void(const std::string&)>;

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
    FacebookLoginDetails LoginDetails() const { return _sdk->LastLoginDetails(); }
    void SetAutoLogAppEventsEnabled(bool enabled) { _sdk->SetAutoLogAppEventsEnabled(enabled); }
    // The group in the Facebook app when it is installed, else its page on
    // the website in the browser.
    void OpenGroupId(const std::string& groupId) const;
    static std::string GroupUrl(const std::string& groupId, bool appInstalled);
    // How a link is opened; none on this platform (the link is only logged).
    static void SetUrlOpener(UrlOpener opener);

private:
    std::unique_ptr<IFacebookSdk> _sdk;
    std::function<void()> _initCallback;
    std::function<void(ESocialService)> _loginCallback;
    std::optional<std::string> _loginResult;
};

} // namespace Norvellan::Game
