#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Server/Response.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game::Server {

// Tells the server the rewards it granted were given.
class TakeRewardsRequest final : public Core::Request<Core::Response> {
public:
    static constexpr const char* METHOD = "takeRewards";

    TakeRewardsRequest() : Request(METHOD, true) {}

    static std::shared_ptr<Core::RequestSendProcess<Core::Response>> Send(const std::vector<std::int32_t>& ids);
};

} // namespace Norvellan::Game::Server
