/*
 * Declares the request for the "log" method, whose reply is read as a StatResponse and whose
 * static Send creates, fills and starts it.
 */
#pragma once

#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Server/StatResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Core {

// Error reports; the one request still sent after a fatal server error.
class LogRequest final : public Request<StatResponse> {
public:
    static constexpr const char* METHOD = "log";

    // Set in the constructor, so the permission also holds for an instance made without Send.
    LogRequest() : Request(METHOD, false) { SetCanSendOnFatalError(true); }

    static std::shared_ptr<RequestSendProcess<StatResponse>> Send(const std::string& index, const std::string& type,
                                                                  const std::string& doc,
                                                                  std::function<void()> onServerError);
};

} // namespace Norvellan::Core
