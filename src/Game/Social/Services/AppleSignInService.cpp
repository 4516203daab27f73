/*
 * Keeps one shared service, made on first request, that pumps an optional authentication manager
 * from the juggler's updates. The first Initialize registers it for those updates, and the
 * destructor takes the registration back. Being logged in needs both the service's own flag and a
 * social id in the player's settings, and Logout resets the two.
 */
#include "Game/Social/Services/AppleSignInService.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"

#include <utility>

namespace Norvellan::Game {

namespace {

std::unique_ptr<AppleSignInService>& CurrentAppleSignInService()
{
    static std::unique_ptr<AppleSignInService> service;
    return service;
}

SettingsController* AppleSignInSettings()
{
    // Looked up on each call instead of being kept, since there may be no player yet; callers have
    // to handle null.
    Player* player = Player::Instance();
    return player ? player->Settings() : nullptr;
}

} // namespace

AppleSignInService::~AppleSignInService()
{
    // The juggler was given a plain pointer to this object, so it has to be removed before the
    // object goes, also when ResetForTests replaces the service.
    if (_updateRegistered)
        Core::Juggler::RemoveUpdateHandler(this);
}

AppleSignInService& AppleSignInService::Instance()
{
    if (!CurrentAppleSignInService())
        CurrentAppleSignInService() = std::make_unique<AppleSignInService>();
    return *CurrentAppleSignInService();
}

void AppleSignInService::ResetForTests() { CurrentAppleSignInService() = std::make_unique<AppleSignInService>(); }

bool AppleSignInService::IsLoggedIn() const
{
    const SettingsController* settings = AppleSignInSettings();
    return _loggedInDirtyFlag && settings && !settings->SocialId().empty();
}

void AppleSignInService::Initialize(std::function<void()>)
{
    // Later calls stop here, so there is one registration to match the one removal in the
    // destructor.
    if (_initializeDirtyFlag)
        return;
    _initializeDirtyFlag = true;
    _updateRegistered = true;
    Core::Juggler::AddUpdateHandler(this);
}

void AppleSignInService::Login(std::function<void(ESocialService)> onDone) { _loginCallback = std::move(onDone); }

void AppleSignInService::Logout()
{
    if (SettingsController* settings = AppleSignInSettings())
        settings->SetSocialId("");
    // Reset even when there are no settings to clear, so the service is logged out in either case.
    _loggedInDirtyFlag = false;
}

void AppleSignInService::Update()
{
    // Tested on every update, so a manager may be set before or after Initialize.
    if (_appleAuthManager)
        _appleAuthManager->Update();
}

} // namespace Norvellan::Game
