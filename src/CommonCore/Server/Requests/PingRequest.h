#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Server/Response.h"

#include <functional>
#include <memory>

namespace Norvellan::Core {

// A call whose only use is the server time in its reply.
class PingRequest : public Request<Response> {
public:
    static constexpr const char* METHOD = "ping";

    PingRequest() : Request(METHOD, false) {}

    static std::shared_ptr<RequestSendProcess<Response>> Send(std::function<void()> onServerError);
};

} // namespace Norvellan::Core
