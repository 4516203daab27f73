/*
 * Carries a social sign-in through a chain of callbacks. Start stops the sync and sends the init
 * request; the answer opens the Apple window or starts the Facebook login, and both of these
 * report to SocialSignInLoginDone. The options sit in a shared pointer that the callbacks hold,
 * because an answer may come after Start has returned. The two failure paths, a failed init and a
 * login that leaves nobody signed in, turn the sync back on.
 */
#include "Game/Social/SocialSignInFlow.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Server/RequestLogRedaction.h"
#include "Core/Log.h"
#include "Game/Analytics/ConsentMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/App.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/SyncManager.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/Windows/GameWindowManager.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

namespace {

void SocialSignInLoading(bool show, std::function<void()> onHidden = {})
{
    GameUIController* ui = GameUIController::Instance();
    if (!ui || !ui->HasOverlayManager()) {
        // With no overlay manager there is no hiding to wait for, so onHidden runs at once;
        // otherwise a caller waiting on it would never go on.
        if (onHidden)
            onHidden();
        return;
    }
    if (show)
        ui->OverlayManager().ShowSmthLoadingOverlay();
    else
        ui->OverlayManager().HideSmthLoadingOverlay(std::move(onHidden));
}

void SocialSignInSync(bool active)
{
    if (SyncManager* sync = SyncManager::Instance()) {
        if (active)
            sync->Activate();
        else
            sync->Dispose();
    }
}

void SocialSignInCheckIn(const char* status)
{
    CheckInMeta record(status);
    GameAnalyticsController::LogEvent(record);
}

// Both login routes end here. It judges success by the services' own state, because the callback
// brings only the service's name and comes after failed logins too.
void SocialSignInLoginDone(const SocialSignInFlow::Options& options, ESocialService service)
{
    if (options.invitation)
        Engine::Log::Info("OnSocialLoginDone");
    if (options.onLoginReported)
        options.onLoginReported();
    // The invitation asked for Facebook: an Apple account signed in before is
    // no answer to it.
    const bool signedIn
        = options.invitation ? FacebookSocialService::Instance().IsLoggedIn() : SocialSignInFlow::IsSignedIn(service);
    if (signedIn) {
        // The NPCs are saved and onSignedIn runs before the reload is asked for, while the current
        // game is still in place. The sync is not turned on again on this path.
        if (NpcsManager* npcs = NpcsManager::Instance())
            npcs->Save();
        if (options.invitation)
            SocialSignInCheckIn("reward");
        if (options.onSignedIn)
            options.onSignedIn();
        if (App* app = App::Instance())
            app->TryReloadGame(true, true);
        return;
    }
    // The sync stopped for the sign-in runs again: the game goes on unsigned.
    SocialSignInSync(true);
    // The login answer and the error window below belong to Facebook; for another service the
    // running sync is all that is restored.
    if (service != ESocialService::Facebook)
        return;
    SocialSignInFlow::LogFacebookLoginFailure();
    if (options.invitation)
        SocialSignInCheckIn("error");
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenFbSubscriptionErrorWindow({}, options.invitation, nullptr);
}

} // namespace

bool SocialSignInFlow::UsesAppleSignIn()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    // A missing library or client counts as Apple sign-in switched off, which leaves Facebook.
    const ControlClient* client = control ? control->Client() : nullptr;
    return (OperatingSystem::IsIPhonePlayer() || OperatingSystem::IsOSXPlayer()) && client
        && client->appleAuthorizeButtonsEnabled;
}

// The argument plays no part in the result. A Facebook login counts first; Apple is asked only
// when UsesAppleSignIn holds and Facebook is signed out. On an iPhone with the Apple buttons
// enabled, Facebook out and Apple in gives true; where Apple sign-in is not used, Facebook out
// gives false.
bool SocialSignInFlow::IsSignedIn(ESocialService)
{
    if (UsesAppleSignIn() && !FacebookSocialService::Instance().IsLoggedIn())
        return AppleSignInService::Instance().IsLoggedIn();
    return FacebookSocialService::Instance().IsLoggedIn();
}

void SocialSignInFlow::LogFacebookLoginFailure()
{
    const FacebookLoginDetails details = FacebookSocialService::Instance().LoginDetails();
    if (!details.exists || details.cancelled)
        return;
    Core::Debug::LogErrorFormat("FB LoginResult Error={0}", details.error);
    // The payload carries the player's tokens: only its size is written.
    Core::Debug::LogErrorFormat("FB LoginResult RawResult={0}",
                                Core::RequestLogRedaction::Redacted(details.rawResult.size()));
}

void SocialSignInFlow::Start(Options options)
{
    SocialSignInSync(false);
    SocialSignInLoading(true);
    // onInit is stored in a std::function, which has to be copyable; its copies and onLogin then
    // share one Options object, which lives until the last of them is gone.
    auto shared = std::make_shared<Options>(std::move(options));
    auto onInit = [shared](bool success) {
        SocialSignInLoading(false);
        if (!success) {
            SocialSignInSync(true);
            // The invitation has closed by now: its alert waits its turn in the queue.
            if (GameWindowManager* windows = GameWindowManager::Instance())
                windows->OpenInternetAlertWindow({}, shared->invitation);
            return;
        }
        auto onLogin = [shared](ESocialService service) { SocialSignInLoginDone(*shared, service); };
        // An invitation skips the Apple window even on an Apple player, since only a Facebook
        // login answers it.
        if (!shared->invitation && UsesAppleSignIn()) {
            if (shared->beforeAppleWindow)
                shared->beforeAppleWindow();
            if (GameWindowManager* windows = GameWindowManager::Instance())
                windows->OpenSignInAppleWindow(std::move(onLogin), {}, true, nullptr);
            return;
        }
        FacebookSocialService::Instance().Login(std::move(onLogin));
    };
    // Without a request controller no answer would ever come, so the flow takes the failed-init
    // path, which hides the overlay and restarts the sync.
    if (Server::GameRequestController* requests = Server::GameRequestController::Instance())
        requests->TrySendInitRequest(std::function<void(bool)>(std::move(onInit)));
    else
        onInit(false);
}

} // namespace Norvellan::Game
