/*
 * Reports granted rewards to the server by their ids, joined into a single argument. No session id
 * is added here, and server errors go to the action from GameRequestController.
 */
#include "Game/Server/Requests/TakeRewardsRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<Core::Response>> TakeRewardsRequest::Send(const std::vector<std::int32_t>& ids)
{
    auto request = std::make_shared<TakeRewardsRequest>();
    request->AddArgument("ids", GameRequestController::JoinIds(ids));
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, false);
}

} // namespace Norvellan::Game::Server
