/*
 * Wraps a Facebook SDK in one shared service for starting, logging in and out, and opening a group
 * page. Initialize and Login keep the caller's callback in a member and take it out before running
 * it, so one stored callback runs at most once. A login that yields a user id writes it to the
 * player's settings as the social id, and Logout empties that setting. The SDK created here
 * answers each request within the call and reports nobody as signed in.
 */
#include "Game/Social/Services/FacebookSocialService.h"

#include "Core/Log.h"
#include "Game/Platform/OperatingSystem.h"
#include "Net/UrlEscape.h"
#include "Platform/UrlOpener.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"

#include <exception>
#include <utility>

namespace Norvellan::Game {

namespace {

class NoFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override
    {
        // Set before the callback, so code run from it already sees the SDK as initialised.
        _initialized = true;
        if (onInitComplete)
            onInitComplete();
    }
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::string&,
                                  std::function<void(std::optional<std::string>)> onResult) override
    {
        // Answers with no user id instead of staying silent, so the service can still report back
        // to whoever asked for the login.
        if (onResult)
            onResult(std::nullopt);
    }
    void LogOut() override {}
    void SetAutoLogAppEventsEnabled(bool) override {}

private:
    bool _initialized = false;
};

std::unique_ptr<FacebookSocialService>& CurrentFacebookSocialService()
{
    static std::unique_ptr<FacebookSocialService> service;
    return service;
}

FacebookSocialService::UrlOpener& FacebookUrlOpener()
{
    // Lives outside the service, so an opener that was set stays in place when ResetForTests swaps
    // the service.
    static FacebookSocialService::UrlOpener opener;
    return opener;
}

void SetFacebookSocialId(const std::string& id)
{
    // Without a player or settings the id is dropped; it is not kept for later.
    if (Player* player = Player::Instance())
        if (SettingsController* settings = player->Settings())
            settings->SetSocialId(id);
}

} // namespace

std::unique_ptr<IFacebookSdk> CreateFacebookSdk() { return std::make_unique<NoFacebookSdk>(); }

FacebookSocialService::FacebookSocialService(std::unique_ptr<IFacebookSdk> sdk) : _sdk(std::move(sdk)) {}

FacebookSocialService& FacebookSocialService::Instance()
{
    if (!CurrentFacebookSocialService())
        CurrentFacebookSocialService() = std::make_unique<FacebookSocialService>(CreateFacebookSdk());
    return *CurrentFacebookSocialService();
}

void FacebookSocialService::ResetForTests(std::unique_ptr<IFacebookSdk> sdk)
{
    // The earlier service is destroyed here, so a reference obtained from Instance before must be
    // fetched again.
    CurrentFacebookSocialService() = std::make_unique<FacebookSocialService>(std::move(sdk));
}

void FacebookSocialService::Initialize(std::function<void()> onDone)
{
    // Stored before Init, because an SDK may answer inside that call, as NoFacebookSdk does.
    _initCallback = std::move(onDone);
    if (!_sdk->IsInitialized()) {
        try {
            _sdk->Init([this] {
                // The member is emptied before the call, so a callback that starts Initialize
                // again does not have its new callback wiped.
                if (auto callback = std::exchange(_initCallback, nullptr))
                    callback();
            });
            // From here the SDK's answer runs the callback; going on would run it at once, even if
            // the SDK were still starting.
            return;
        } catch (const std::exception& error) {
            // A failed start is only logged, and control goes on to the callback below, so the
            // caller is not left waiting. If onDone itself threw during Init, it has already been
            // taken out and does not run twice.
            Engine::Log::Warning(std::string("FacebookSocialService: the SDK did not start: ") + error.what());
        }
    }
    if (auto callback = std::exchange(_initCallback, nullptr))
        callback();
}

void FacebookSocialService::Login(std::function<void(ESocialService)> onDone)
{
    _loginCallback = std::move(onDone);
    _sdk->LogInWithReadPermissions(READ_PERMISSION, [this](std::optional<std::string> userId) {
        _loginResult = std::move(userId);
        // Needs both the SDK's word and an id; otherwise the stored social id stays as it was. The
        // callback follows in either case, so its argument names the service and does not mean
        // success.
        if (_sdk->IsLoggedIn() && _loginResult)
            SetFacebookSocialId(*_loginResult);
        if (auto callback = std::exchange(_loginCallback, nullptr))
            callback(ESocialService::Facebook);
    });
}

std::string FacebookSocialService::GroupUrl(const std::string& groupId, bool appInstalled)
{
    // The id comes from the configuration: escaped, it stays one path segment.
    const std::string id = Engine::UrlEscape::Data(groupId);
    return appInstalled ? "fb://group/" + id : "https://www.facebook.com/groups/" + id;
}

void FacebookSocialService::SetUrlOpener(UrlOpener opener) { FacebookUrlOpener() = std::move(opener); }

void FacebookSocialService::OpenGroupId(const std::string& groupId) const
{
    const std::string url = GroupUrl(groupId, OperatingSystem::Android::IsAppInstalled(APP_PACKAGE_NAME));
    // An opener that was set replaces the platform's browser entirely, with no fallback; an empty
    // one tests false and lets the call below run.
    if (const UrlOpener& opener = FacebookUrlOpener()) {
        opener(url);
        return;
    }
    if (!Engine::Platform::OpenUrl(url))
        Engine::Log::Warning("FacebookSocialService: no browser to open " + url);
}

void FacebookSocialService::Logout()
{
    _sdk->LogOut();
    // The social id is a shared setting: emptying it also makes AppleSignInService report logged
    // out and lets PlayerId fall back to the mobile id.
    SetFacebookSocialId("");
}

} // namespace Norvellan::Game
