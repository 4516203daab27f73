/*
 * Declares the statistics request; the static Send takes the finished log text and builds the
 * rest.
 */
#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Server/StatResponse.h"

#include <string>

namespace Norvellan::Game::Server {

// Rows of the game's own statistics service.
class StatRequest final : public Core::Request<Core::StatResponse> {
public:
    static constexpr const char* METHOD = "stat.send";

    StatRequest() : Request(METHOD, false) {}

    // isSafe is only passed on, as the text "true" or "false"; it changes nothing in how the
    // request is sent here.
    static std::shared_ptr<Core::RequestSendProcess<Core::StatResponse>> Send(const std::string& logData, bool isSafe);
};

} // namespace Norvellan::Game::Server
