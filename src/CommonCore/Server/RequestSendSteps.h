#pragma once

#include "App/RoutineHandle.h"
#include "CommonCore/Server/RequestError.h"
#include "CommonCore/Server/Response.h"
#include "Net/HttpRequest.h"
#include "Net/HttpResponse.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Core {

class RequestBase;
struct RequestSettings;

// The parts of sending a request that do not depend on its reply record.
class RequestSendSteps {
public:
    static RequestError ServerError(const Response::ErrorData& error);
    // The body is shown only for a request that logs its details, cut at 1 KiB.
    static RequestError ParseError(const std::string& info, const std::string& body, bool includeLogDetails,
                                   const std::string& failure);
    static RequestError HttpError(const std::string& info, const std::string& transportError);
    static RequestError NetworkError(const std::string& info, const std::string& transportError);
    static RequestError TimeOutError(const std::string& info, float seconds);
    // The network or HTTP error of a finished transfer, if any.
    static std::optional<RequestError> TransportError(const std::string& info, const Engine::HttpResponse& response);

    static Engine::HttpRequest MakeTransfer(const RequestBase& request, std::string url, const RequestSettings& settings);
    static void LogRequest(int number, const Engine::HttpRequest& transfer, const RequestBase& request);
    static void LogResponse(int number, const Engine::HttpRequest& transfer, const Engine::HttpResponse& response,
                            bool hasError, bool includeLogDetails);

    // Runs onFire after seconds of scaled game time, on the frame driver.
    static Engine::RoutineHandle StartWatchdog(float seconds, std::function<void()> onFire);
    static void StopWatchdog(Engine::RoutineHandle& handle);
    // Real time since start-up, in seconds.
    static double Now();

    // The session error and the fatal error the controller publishes.
    static void OnFatalError(const Response::ErrorData& error);
    static void CollectRequestInfo(const Response::SystemData& system, const std::string& method, float duration);
};

} // namespace Norvellan::Core
