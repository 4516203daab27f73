#pragma once

#include "CommonCore/Server/Requests/PingRequest.h"

namespace Norvellan::Game::Server {

// The core ping with the game's session-error action.
class PingRequest final : public Core::PingRequest {
public:
    static std::shared_ptr<Core::RequestSendProcess<Core::Response>> Send();
};

} // namespace Norvellan::Game::Server
