#include "Game/Server/Requests/InitConnectionRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/ISocialSignInStatus.h"
#include "Game/Settings/SettingsController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<InitConnectionResponse>> InitConnectionRequest::Send(
    const std::string& initLibver, const std::vector<std::string>& needLibvers)
{
    GameRequestController* controller = GameRequestController::Instance();
    if (!controller)
        return nullptr;
    Core::AuthData& session = controller->GetAuthData();
    auto request = std::make_shared<InitConnectionRequest>();
    if (session.platformId().empty()) {
        request->AddArgument("register", "true");
    } else {
        request->AddArgument("viewer_id", session.platformId());
        if (const ISocialSignInStatus* signIn = controller->SignIn()) {
            if (signIn->IsAppleSignedIn())
                request->AddArgument("overridePlatform", "apple");
            else if (signIn->IsFacebookSignedIn())
                request->AddArgument("overridePlatform", "fb");
        }
    }
    if (!session.locale() || session.locale()->empty())
        session.SetLocale(SettingsController::GetSystemLanguage());
    request->AddArgument("language", *session.locale());
    request->AddArgument("initLibrary", initLibver);
    std::string list = "[";
    for (std::size_t i = 0; i < needLibvers.size(); ++i)
        list += (i ? ",\"" : "\"") + needLibvers[i] + "\"";
    request->AddArgument("libraryList", list + "]");
    request->AddArgument("sessionId", GameRequestController::SessionId());
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, false);
}

} // namespace Norvellan::Game::Server
