#pragma once

#include "CommonCore/Server/RequestSettings.h"
#include "Net/IHttpClient.h"

#include <memory>

namespace Norvellan::Core {

// The HTTP clients and the settings of a controller: client for its send
// processes, contentClient for the static content downloads. A client runs its
// transfers one after another, so a download of its own would hold every server
// request behind it past the watchdog.
struct RequestTransport {
    std::shared_ptr<Engine::IHttpClient> client;
    std::shared_ptr<Engine::IHttpClient> contentClient;
    RequestSettings settings;
};

} // namespace Norvellan::Core
