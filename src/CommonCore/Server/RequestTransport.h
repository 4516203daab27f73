#pragma once

#include "CommonCore/Server/RequestSettings.h"
#include "Net/IHttpClient.h"

#include <memory>

namespace Norvellan::Core {

// The HTTP client and the settings every send process of a controller uses.
struct RequestTransport {
    std::shared_ptr<Engine::IHttpClient> client;
    RequestSettings settings;
};

} // namespace Norvellan::Core
