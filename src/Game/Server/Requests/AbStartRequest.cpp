/*
 * Sends the request to enter an A/B test, built from the ids of the fitting tests joined into one
 * argument, the main library and the current session id. Server errors go to the action that
 * GameRequestController supplies.
 */
#include "Game/Server/Requests/AbStartRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<AbStartResponse>> AbStartRequest::Send(const std::vector<std::int32_t>& ab,
                                                                                const std::string& mainLibrary)
{
    auto request = std::make_shared<AbStartRequest>();
    request->AddArgument("fitAb", GameRequestController::JoinIds(ab));
    request->AddArgument("version", mainLibrary);
    request->AddArgument("sessionId", GameRequestController::SessionId());
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, false);
}

} // namespace Norvellan::Game::Server
