#pragma once

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Server/IRequestLogger.h"
#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestErrorConstants.h"
#include "CommonCore/Server/RequestProcessor.h"
#include "CommonCore/Server/RequestQueue.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Server/RequestSettings.h"
#include "CommonCore/Server/RequestTransport.h"
#include "CommonCore/Server/RequestUrlBuilder.h"
#include "CommonCore/Server/Response.h"
#include "Core/CompositeFormat.h"
#include "Core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Core {

// The single entry point of requests to the game server: signs them, refuses
// them after a fatal server error, queues them first in first out with one in
// flight, and passes every reply's system block to its listeners. The game
// derives its own controller; one lives for the whole run (Instance).
class RequestController {
public:
    struct SendRequestInfo {
        std::string web;
        std::uint32_t pid = 0;
        std::string method;
        float duration = 0.0f;
        float generation = 0.0f;
    };

    static RequestController* Instance();

    virtual ~RequestController();
    RequestController(const RequestController&) = delete;
    RequestController& operator=(const RequestController&) = delete;

    Engine::Event<const Response::SystemData&> OnSystemGet;
    // The application's fatal-error callback, with the server's code.
    static Engine::Event<int>& OnGetFatalError();
    static bool IsExistsFatalError();
    // Set once in a run, never reset.
    static void SetIsExistsFatalError();
    static const SendRequestInfo& LastSendRequestInfo();
    static void SetLastSendRequestInfo(SendRequestInfo info);
    static void DispatchFatalError(int errorCode);
    // Tests only: forgets the fatal flag, the last request info and the fatal handlers.
    static void ResetForTests();

    void Init(std::function<void()> onDone = nullptr);
    bool IsInitialized() const { return _isInitialized; }

    template <typename T>
    std::shared_ptr<RequestSendProcess<T>> Send(std::shared_ptr<Request<T>> request, std::function<void()> onServerError,
                                                bool enableTimeoutAction, bool isHighPriority)
    {
        auto process = CreateProcess<T>(request, enableTimeoutAction);
        process->OnServerError = std::move(onServerError);
        process->Handle([alive = std::weak_ptr<char>(_alive), this](RequestResult<T> result) {
            if (!alive.expired())
                OnRequestSendSuccess(result.system);
        });
        if (!IsExistsFatalError() || request->CanSendOnFatalError()) {
            PerformSend(*request, [alive = std::weak_ptr<char>(_alive), this, process, isHighPriority] {
                if (!alive.expired())
                    Enqueue(process, isHighPriority);
            });
        } else {
            process->Abort();
            const std::string warning = Engine::CompositeFormat("Request={0} aborted by fatal error with code {1}",
                                                                {request->Method(), RequestErrorCode::REQUIRED_PARAM_ERROR_CODE});
            Debug::LogWarning(warning);
            Syslog::LogWarning(warning);
        }
        return process;
    }

    template <typename T>
    std::shared_ptr<RequestSendProcess<T>> CreateProcess(std::shared_ptr<Request<T>> request, bool enableTimeoutAction)
    {
        return std::make_shared<RequestSendProcess<T>>(std::move(request), _urlBuilder, _logger, _transport,
                                                       enableTimeoutAction);
    }

    std::string GetFullStaticUrl() { return GetFullStaticUrl(""); }
    // Empty when no static-content base is known yet.
    std::string GetFullStaticUrl(const std::string& partialUrl);

    AuthData& GetAuthData() { return *_authData; }
    RequestUrlBuilder& UrlBuilder() { return *_urlBuilder; }
    IRequestLogger& Logger() { return *_logger; }
    const RequestQueue& Queue() const { return *_queue; }
    const RequestProcessor& Processor() const { return *_requestProcessor; }
    const RequestSettings& Settings() const { return _transport->settings; }
    // The clients and settings of every transfer of the game (content downloads too).
    const std::shared_ptr<RequestTransport>& Transport() const { return _transport; }

    // Clears Instance; queued and running requests are left alone.
    virtual void Dispose();

protected:
    // client: null for a libcurl client that completes through the frame
    // driver. contentClient: null for client when one is given, else for a
    // libcurl client of its own.
    RequestController(std::string projectName, std::string serverKey, std::string platformId, std::string platform,
                      std::string initialServerUrl, RequestSettings settings = {},
                      std::shared_ptr<Engine::IHttpClient> client = nullptr,
                      std::shared_ptr<Engine::IHttpClient> contentClient = nullptr);

    virtual void PerformInit(std::function<void()> onDone) { onDone(); }
    // The gate in front of the queue; onDone puts the request in.
    virtual void PerformSend(const RequestBase& request, std::function<void()> onDone)
    {
        (void)request;
        onDone();
    }
    void SetUrlBuilder(std::shared_ptr<RequestUrlBuilder> urlBuilder) { _urlBuilder = std::move(urlBuilder); }
    // For a builder of the subclass's own.
    const std::shared_ptr<AuthData>& SharedAuthData() const { return _authData; }

    bool _isInitRequestDone = false;

private:
    void Enqueue(RequestProcessPtr process, bool isHighPriority);
    void OnRequestSendSuccess(const Response::SystemData& system);
    void TrySendNextRequest();

    std::shared_ptr<IRequestLogger> _logger;
    std::unique_ptr<RequestQueue> _queue;
    std::shared_ptr<AuthData> _authData;
    std::shared_ptr<RequestUrlBuilder> _urlBuilder;
    std::unique_ptr<RequestProcessor> _requestProcessor;
    std::shared_ptr<RequestTransport> _transport;
    bool _isInitialized = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

template <typename T>
std::shared_ptr<RequestSendProcess<T>> Request<T>::PerformSend(std::function<void()> onServerError,
                                                               bool enableTimeoutAction, bool isHighPriority)
{
    RequestController* controller = RequestController::Instance();
    if (!controller)
        return nullptr;
    auto self = std::static_pointer_cast<Request<T>>(this->shared_from_this());
    return controller->Send<T>(std::move(self), std::move(onServerError), enableTimeoutAction, isHighPriority);
}

} // namespace Norvellan::Core
