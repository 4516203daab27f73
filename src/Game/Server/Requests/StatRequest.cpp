/*
 * Sends rows of game statistics as a form field, along with flags that describe them.
 */
#include "Game/Server/Requests/StatRequest.h"

#include "CommonCore/Server/RequestController.h"
#include "Game/Player/Player.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game::Server {

std::shared_ptr<Core::RequestSendProcess<Core::StatResponse>> StatRequest::Send(const std::string& logData, bool isSafe)
{
    auto request = std::make_shared<StatRequest>();
    // Statistics can be sent before the player data is there; the session id is then left out.
    if (Player::Instance() && Player::Instance()->GetData())
        request->AddArgument("sessionId", GameRequestController::SessionId());
    request->AddArgument("safe", isSafe ? "true" : "false");
#ifdef NDEBUG
    request->AddArgument("test", "false");
#else
    // Builds without NDEBUG mark their rows as test data, which keeps them distinguishable from
    // release rows.
    request->AddArgument("test", "true");
#endif
    request->AddWWWArgument("message", logData);
    return request->PerformSend(GameRequestController::GetOnServerErrorAction(), true, false);
}

} // namespace Norvellan::Game::Server
