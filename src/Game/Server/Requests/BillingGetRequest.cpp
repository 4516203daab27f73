/*
 * Sends the request for purchase transactions, with the caller's time stamp as its filter and the
 * error action of GameRequestController.
 */
#include "Game/Server/Requests/BillingGetRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Server/GameRequestController.h"

#include <string>

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<BillingGetResponse>> BillingGetRequest::Send(std::uint32_t timestamp)
{
    auto request = std::make_shared<BillingGetRequest>();
    // Arguments are text, so 1700000000 goes out as its ten decimal digits.
    request->AddArgument("timestamp", std::to_string(timestamp));
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, true);
}

} // namespace Norvellan::Game::Server
