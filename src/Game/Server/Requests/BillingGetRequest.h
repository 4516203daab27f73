/*
 * Declares the request for purchase transactions; callers use the static Send, which sets the time
 * stamp a directly built object would lack.
 */
#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "Game/Server/Responses/BillingGetResponse.h"

#include <cstdint>

namespace Norvellan::Game::Server {

// The server's purchase transactions since a time stamp.
class BillingGetRequest final : public Core::Request<BillingGetResponse> {
public:
    static constexpr const char* METHOD = "billing.get";

    BillingGetRequest() : Request(METHOD, true) {}

    // The unsigned 32-bit type rules out negative stamps.
    static std::shared_ptr<Core::RequestSendProcess<BillingGetResponse>> Send(std::uint32_t timestamp);
};

} // namespace Norvellan::Game::Server
