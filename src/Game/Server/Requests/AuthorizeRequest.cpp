/*
 * Sends the sign-in request with the current session id and hands back the process for its reply;
 * server errors go to the action that GameRequestController supplies.
 */
#include "Game/Server/Requests/AuthorizeRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<AuthorizeResponse>> AuthorizeRequest::Send()
{
    auto request = std::make_shared<AuthorizeRequest>();
    request->AddArgument("sessionId", GameRequestController::SessionId());
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, true);
}

} // namespace Norvellan::Game::Server
