/*
 * Sends the core ping with the game's own error action.
 */
#include "Game/Server/Requests/GamePingRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<Core::Response>> PingRequest::Send()
{
    // The qualified name is needed: a plain Send would find this class's own, which takes no
    // argument.
    return Core::PingRequest::Send(GameRequestController::GetOnServerErrorAction());
}

} // namespace Norvellan::Game::Server
