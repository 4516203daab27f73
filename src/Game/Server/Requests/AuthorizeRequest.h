#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "Game/Server/Responses/AuthorizeResponse.h"

namespace Norvellan::Game::Server {

// Signs the player in; the reply carries the server copy of the save.
class AuthorizeRequest final : public Core::Request<AuthorizeResponse> {
public:
    static constexpr const char* METHOD = "authorize";

    AuthorizeRequest() : Request(METHOD, false) {}

    static std::shared_ptr<Core::RequestSendProcess<AuthorizeResponse>> Send();
};

} // namespace Norvellan::Game::Server
