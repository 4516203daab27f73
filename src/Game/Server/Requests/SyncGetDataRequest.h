/*
 * Declares the request that reads the server copy of the save. Send takes no parameters, since the
 * session id comes from GameRequestController.
 */
#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "Game/Server/Responses/SyncGetDataResponse.h"

namespace Norvellan::Game::Server {

// Reads the server copy of the save.
class SyncGetDataRequest final : public Core::Request<SyncGetDataResponse> {
public:
    static constexpr const char* METHOD = "sync.getData";

    SyncGetDataRequest() : Request(METHOD, false) {}

    static std::shared_ptr<Core::RequestSendProcess<SyncGetDataResponse>> Send();
};

} // namespace Norvellan::Game::Server
