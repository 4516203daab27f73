#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "Game/Server/Responses/SyncSetDataResponse.h"

#include <string>

namespace Norvellan::Game::Server {

// Uploads the whole save record under this installation's device hash.
class SyncSetDataRequest final : public Core::Request<SyncSetDataResponse> {
public:
    static constexpr const char* METHOD = "sync.setData";

    SyncSetDataRequest() : Request(METHOD, false) {}

    // The form field "game": {"syncData":<the record>}.
    static std::string Game();
    static std::shared_ptr<Core::RequestSendProcess<SyncSetDataResponse>> Send();
};

} // namespace Norvellan::Game::Server
