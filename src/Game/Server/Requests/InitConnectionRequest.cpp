/*
 * Opens the session by telling the server who the player is, which language applies and which
 * library versions are wanted. Identity and locale come from the auth data of the request
 * controller, so that controller must exist first.
 */
#include "Game/Server/Requests/InitConnectionRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/ISocialSignInStatus.h"
#include "Game/Settings/SettingsController.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<InitConnectionResponse>> InitConnectionRequest::Send(
    const std::string& initLibver, const std::vector<std::string>& needLibvers)
{
    GameRequestController* controller = GameRequestController::Instance();
    // Without a controller nothing is sent and the caller gets null instead of a process.
    if (!controller)
        return nullptr;
    Core::AuthData& session = controller->GetAuthData();
    auto request = std::make_shared<InitConnectionRequest>();
    // An empty platform id marks a player the server has not named yet, so the request registers
    // one.
    if (session.platformId().empty()) {
        request->AddArgument("register", "true");
    } else {
        request->AddArgument("viewer_id", session.platformId());
        if (const ISocialSignInStatus* signIn = controller->SignIn()) {
            // Apple is asked first: a player signed in with both services goes out as "apple".
            if (signIn->IsAppleSignedIn())
                request->AddArgument("overridePlatform", "apple");
            else if (signIn->IsFacebookSignedIn())
                request->AddArgument("overridePlatform", "fb");
        }
    }
    // Fills a missing or empty locale in the session data itself, and must run before the language
    // argument below, which dereferences the optional.
    if (!session.locale() || session.locale()->empty())
        session.SetLocale(SettingsController::GetSystemLanguage());
    request->AddArgument("language", *session.locale());
    request->AddArgument("initLibrary", initLibver);
    // Escaped: a version holding a quote must not end the list early.
    request->AddArgument("libraryList",
                         nlohmann::json(needLibvers).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    request->AddArgument("sessionId", GameRequestController::SessionId());
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, false);
}

} // namespace Norvellan::Game::Server
