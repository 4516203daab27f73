#pragma once

#include "CommonCore/Server/RequestSettings.h"
#include "Net/IHttpClient.h"

#include <memory>

namespace Norvellan::Core {

// The HTTP clients and the settings of a controller: client for its send
// processes, contentClient for the static content downloads. The request client
// runs its transfers one after another, so a download of its own would hold
// every server request behind it past the watchdog; the content client runs
// several side by side.
struct RequestTransport {
    std::shared_ptr<Engine::IHttpClient> client;
    std::shared_ptr<Engine::IHttpClient> contentClient;
    RequestSettings settings;
};

} // namespace Norvellan::Core
