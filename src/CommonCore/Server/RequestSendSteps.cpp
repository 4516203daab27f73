/*
 * Holds the separate steps of sending one request: making the transfer from request and settings,
 * logging it in redacted form, turning failures into RequestError values, timing it and passing
 * results on to RequestController. TransportError chooses between the network and HTTP builders,
 * and the error builders share one pattern of code, type, title and formatted message. The steps
 * keep no state between calls; what lasts longer lives in the watchdog routine, which the frame
 * driver advances and the caller holds by its handle.
 */
#include "CommonCore/Server/RequestSendSteps.h"

#include "App/App.h"
#include "App/IRoutine.h"
#include "App/Wait.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Server/RequestBase.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Server/RequestErrorConstants.h"
#include "CommonCore/Server/RequestLogRedaction.h"
#include "CommonCore/Server/RequestSettings.h"
#include "Core/CompositeFormat.h"

namespace Norvellan::Core {

namespace {

// Waits the seconds of scaled game time, then fires once.
class WatchdogRoutine final : public Engine::IRoutine {
public:
    WatchdogRoutine(float seconds, std::function<void()> onFire) : _seconds(seconds), _onFire(std::move(onFire)) {}

    std::optional<Engine::Wait> MoveNext() override
    {
        // The first step only hands the wait to the driver. The next step comes when the wait is
        // over, fires the callback and ends the routine.
        if (_step++ == 0)
            return Engine::Wait::Seconds(_seconds);
        // The callback is moved out of the member before it runs, so it can't fire twice, and what
        // it captured is released when this step ends even if the routine object lives on. An
        // empty callback is skipped.
        if (auto onFire = std::exchange(_onFire, nullptr))
            onFire();
        return std::nullopt;
    }

private:
    float _seconds;
    std::function<void()> _onFire;
    int _step = 0;
};

const char* MethodName(const Engine::HttpRequest& transfer)
{
    // Anything but Post is shown as GET, which matches the two methods MakeTransfer sets.
    return transfer.method == Engine::EHttpMethod::Post ? "POST" : "GET";
}

} // namespace

RequestError RequestSendSteps::ServerError(const Response::ErrorData& error)
{
    std::string stack;
    // Every line gets its own line break, the last one too; an empty stack gives an empty string.
    for (const std::string& line : error.stack)
        stack += line + "\n";
    return RequestError::FromData(false, std::to_string(error.code), RequestErrorType::SERVER,
                                  RequestErrorTitle::SERVER_ERROR_TITLE, error.message, stack);
}

RequestError RequestSendSteps::ParseError(const std::string& info, const std::string& body, bool includeLogDetails,
                                          const std::string& failure)
{
    // Without details only the size of the body is passed on, so none of its content can reach the
    // error message.
    const std::string shown = includeLogDetails ? RequestLogRedaction::Body(body, RequestSettings::LOGGED_BODY_LIMIT)
                                                : RequestLogRedaction::Redacted(body.size());
    return RequestError::FromData(true, RequestErrorCode::PARSE_ERROR_CODE, RequestErrorType::CLIENT,
                                  RequestErrorTitle::PARSE_ERROR_TITLE,
                                  Engine::CompositeFormat(RequestErrorMessage::PARSE_ERROR_MESSAGE, {info, shown}),
                                  failure);
}

RequestError RequestSendSteps::HttpError(const std::string& info, const std::string& transportError)
{
    return RequestError::FromData(false, RequestErrorCode::HTTP_ERROR_CODE, RequestErrorType::CLIENT,
                                  RequestErrorTitle::HTTP_ERROR_TITLE,
                                  Engine::CompositeFormat(RequestErrorMessage::HTTP_ERROR_MESSAGE, {info, transportError}),
                                  "");
}

RequestError RequestSendSteps::NetworkError(const std::string& info, const std::string& transportError)
{
    // The transport may quote the URL it failed on.
    return RequestError::FromData(false, RequestErrorCode::NETWORK_ERROR_CODE, RequestErrorType::CLIENT,
                                  RequestErrorTitle::NETWORK_ERROR_TITLE,
                                  Engine::CompositeFormat(RequestErrorMessage::NETWORK_ERROR_MESSAGE,
                                                          {info, RequestLogRedaction::Url(transportError)}),
                                  "");
}

RequestError RequestSendSteps::TimeOutError(const std::string& info, float seconds)
{
    // The seconds only fill the message here; no wait is started or measured.
    return RequestError::FromData(true, RequestErrorCode::TIME_OUT_ERROR_CODE, RequestErrorType::CLIENT,
                                  RequestErrorTitle::TIME_OUT_ERROR_TITLE,
                                  Engine::CompositeFormat(RequestErrorMessage::TIME_OUT_ERROR_MESSAGE, {info, seconds}),
                                  "");
}

std::optional<RequestError> RequestSendSteps::TransportError(const std::string& info,
                                                             const Engine::HttpResponse& response)
{
    // The network test comes first, so a response that meets both tests is reported as a network
    // error. An empty result means that the transport found nothing wrong, not that the body can
    // be parsed or is free of a server error.
    if (response.isNetworkError)
        return NetworkError(info, response.ErrorText());
    if (response.IsHttpError())
        return HttpError(info, response.ErrorText());
    return std::nullopt;
}

Engine::HttpRequest RequestSendSteps::MakeTransfer(const RequestBase& request, std::string url,
                                                  const RequestSettings& settings)
{
    Engine::HttpRequest transfer;
    transfer.method = request.IsPost() ? Engine::EHttpMethod::Post : Engine::EHttpMethod::Get;
    transfer.url = std::move(url);
    // A GET leaves the form at its default, as its arguments are already part of the URL.
    if (request.IsPost())
        transfer.form = request.WwwFormData();
    // By default both limits are 10 seconds, one less than the watchdog's 11, so a stalled
    // transfer normally ends with its own error first. The watchdog counts scaled game time, so a
    // changed time scale can reverse that order. Keep the gap when changing either value.
    transfer.options.connectTimeout = settings.connectTimeout;
    transfer.options.totalTimeout = settings.requestTimeout;
    transfer.options.caFile = settings.caFile;
    transfer.options.proxy = settings.PROXY;
    transfer.options.chunked = true;
    return transfer;
}

void RequestSendSteps::LogRequest(int number, const Engine::HttpRequest& transfer, const RequestBase& request)
{
    // The URL carries the arguments and the signature, so it is redacted before it is logged. Both
    // info and fields are locals passed by address and are valid only until this call returns.
    Syslog::RequestInfo info{MethodName(transfer), RequestLogRedaction::Url(transfer.url), std::nullopt};
    const Syslog::FormFields fields = RequestLogRedaction::FormFields(request.WwwArgs());
    Syslog::LogRequest(number, &info, &fields);
}

void RequestSendSteps::LogResponse(int number, const Engine::HttpRequest& transfer,
                                   const Engine::HttpResponse& response, bool hasError, bool includeLogDetails)
{
    // Without details the line shows the method and the outcome only.
    Syslog::RequestInfo info{MethodName(transfer), {}, {}};
    if (includeLogDetails) {
        info.url = RequestLogRedaction::Url(transfer.url);
        info.responseText = RequestLogRedaction::Body(response.body, RequestSettings::LOGGED_BODY_LIMIT);
    }
    Syslog::LogResponse(number, &info, hasError, includeLogDetails);
}

Engine::RoutineHandle RequestSendSteps::StartWatchdog(float seconds, std::function<void()> onFire)
{
    // The routine owns onFire, so whatever the callback captures must stay valid until it has
    // fired or the watchdog is stopped.
    return Juggler::StartCoroutine(std::make_shared<WatchdogRoutine>(seconds, std::move(onFire)));
}

void RequestSendSteps::StopWatchdog(Engine::RoutineHandle& handle)
{
    // A process may outlive the frame driver at shutdown; its routines ended with it.
    if (handle && Juggler::IsStarted() && !Juggler::IsDestroyed())
        Juggler::StopCoroutine(handle);
    // The handle is cleared even when the driver is gone, so the caller never keeps one to a
    // routine that has ended.
    handle = {};
}

double RequestSendSteps::Now()
{
    // Without an App the time reads 0.0, so the difference of two readings is a duration only if
    // the App existed at both.
    const Engine::App* app = Engine::App::Instance();
    return app ? app->RealtimeSinceStartup() : 0.0;
}

void RequestSendSteps::OnFatalError(const Response::ErrorData& error)
{
    const std::string line = "Response got with error: " + error.message;
    Debug::LogWarning(line);
    Syslog::LogWarning(line);
    // The flag is set before the dispatch, so a handler that asks for it or sends a new request
    // already meets the fatal state.
    RequestController::SetIsExistsFatalError();
    RequestController::DispatchFatalError(error.code);
}

void RequestSendSteps::CollectRequestInfo(const Response::SystemData& system, const std::string& method,
                                          float duration)
{
    RequestController::SendRequestInfo info;
    info.web = system.host;
    info.pid = static_cast<std::uint32_t>(system.pid);
    info.method = method;
    info.duration = duration;
    info.generation = system.generation;
    // The info is filled completely before it is handed over, so the controller never gets a
    // half-written record.
    RequestController::SetLastSendRequestInfo(std::move(info));
}

} // namespace Norvellan::Core
