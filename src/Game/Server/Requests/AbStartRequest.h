/*
 * Declares the request for entering an A/B test, whose static Send fills in the arguments and
 * returns the process for its reply.
 */
#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "Game/Server/Responses/AbStartResponse.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game::Server {

// Asks to enter one of the A/B tests the player fits.
class AbStartRequest final : public Core::Request<AbStartResponse> {
public:
    static constexpr const char* METHOD = "ab.startV3";

    // Public because Send builds the request through std::make_shared.
    AbStartRequest() : Request(METHOD, true) {}

    // mainLibrary goes out under the argument name "version".
    static std::shared_ptr<Core::RequestSendProcess<AbStartResponse>> Send(const std::vector<std::int32_t>& ab,
                                                                          const std::string& mainLibrary);
};

} // namespace Norvellan::Game::Server
