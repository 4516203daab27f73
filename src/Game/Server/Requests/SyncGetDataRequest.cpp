/*
 * Requests the server copy of the save for the current session id and returns the process for the
 * reply; nothing in the local save is touched here.
 */
#include "Game/Server/Requests/SyncGetDataRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<SyncGetDataResponse>> SyncGetDataRequest::Send()
{
    auto request = std::make_shared<SyncGetDataRequest>();
    request->AddArgument("sessionId", GameRequestController::SessionId());
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, true);
}

} // namespace Norvellan::Game::Server
