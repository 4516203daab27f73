#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "Game/Server/Responses/InitConnectionResponse.h"

#include <string>
#include <vector>

namespace Norvellan::Game::Server {

// Opens the session: registers a new player or names a known one, and asks
// for the library versions the client may use.
class InitConnectionRequest final : public Core::Request<InitConnectionResponse> {
public:
    static constexpr const char* METHOD = "initV3";

    InitConnectionRequest() : Request(METHOD, true) {}

    static std::shared_ptr<Core::RequestSendProcess<InitConnectionResponse>> Send(const std::string& initLibver,
                                                                                 const std::vector<std::string>& needLibvers);
};

} // namespace Norvellan::Game::Server
