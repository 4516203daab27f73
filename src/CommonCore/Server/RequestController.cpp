#include "CommonCore/Server/RequestController.h"

#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Server/RequestLoggerFactory.h"
#include "Net/CurlHttpClient.h"

namespace Norvellan::Core {

namespace {

struct ControllerStatics {
    RequestController* instance = nullptr;
    Engine::Event<int> onGetFatalError;
    bool isExistsFatalError = false;
    RequestController::SendRequestInfo lastSendRequestInfo;
};

ControllerStatics& Statics()
{
    static ControllerStatics statics;
    return statics;
}

std::shared_ptr<Engine::IHttpClient> DefaultClient(int workers)
{
    return std::make_shared<Engine::CurlHttpClient>(
        [](std::function<void()> action) { Juggler::EnqueueInMainThread(std::move(action)); }, workers);
}

} // namespace

RequestController* RequestController::Instance() { return Statics().instance; }
Engine::Event<int>& RequestController::OnGetFatalError() { return Statics().onGetFatalError; }
bool RequestController::IsExistsFatalError() { return Statics().isExistsFatalError; }
void RequestController::SetIsExistsFatalError() { Statics().isExistsFatalError = true; }
const RequestController::SendRequestInfo& RequestController::LastSendRequestInfo()
{
    return Statics().lastSendRequestInfo;
}
void RequestController::SetLastSendRequestInfo(SendRequestInfo info) { Statics().lastSendRequestInfo = std::move(info); }

void RequestController::DispatchFatalError(int errorCode) { Statics().onGetFatalError.Raise(errorCode); }

void RequestController::ResetForTests()
{
    Statics().onGetFatalError.Clear();
    Statics().isExistsFatalError = false;
    Statics().lastSendRequestInfo = {};
}

RequestController::RequestController(std::string projectName, std::string serverKey, std::string platformId,
                                     std::string platform, std::string initialServerUrl, RequestSettings settings,
                                     std::shared_ptr<Engine::IHttpClient> client,
                                     std::shared_ptr<Engine::IHttpClient> contentClient)
{
    Statics().instance = this;
    _logger = RequestLoggerFactory::Create();
    _queue = std::make_unique<RequestQueue>(*_logger);
    _authData = std::make_shared<AuthData>(std::move(projectName), std::move(serverKey), std::move(platformId),
                                           std::move(platform), std::move(initialServerUrl));
    _urlBuilder = std::make_shared<RequestUrlBuilder>(_authData, *_logger, settings.apiDomain);
    _requestProcessor = std::make_unique<RequestProcessor>(*_logger);
    _requestProcessor->OnProcessorFree.Add([this] { TrySendNextRequest(); });
    _transport = std::make_shared<RequestTransport>();
    // Downloads side by side, as many as the package queue keeps in flight: one
    // that stalls must not hold every later one (a level, the library) for its
    // whole time-out. Server requests go one at a time anyway.
    if (!contentClient)
        contentClient = client ? client : DefaultClient(WebAssetBundleLoadingManager::MAX_ACTIVE_PROCESS_COUNT);
    _transport->client = client ? std::move(client) : DefaultClient(1);
    _transport->contentClient = std::move(contentClient);
    _transport->settings = std::move(settings);
}

RequestController::~RequestController()
{
    if (Statics().instance == this)
        Statics().instance = nullptr;
}

void RequestController::Dispose()
{
    if (Statics().instance == this)
        Statics().instance = nullptr;
}

void RequestController::Init(std::function<void()> onDone)
{
    PerformInit([alive = std::weak_ptr<char>(_alive), this, onDone = std::move(onDone)] {
        if (alive.expired())
            return;
        _isInitialized = true;
        if (onDone)
            onDone();
    });
}

void RequestController::Enqueue(RequestProcessPtr process, bool isHighPriority)
{
    _logger->LogRequestAdded(*process);
    if (!_requestProcessor->HasRequestInProcess())
        _requestProcessor->SendRequest(std::move(process));
    else if (!isHighPriority || _isInitialized)
        _queue->Push(std::move(process));
    else
        _queue->Unshift(std::move(process));
}

void RequestController::OnRequestSendSuccess(const Response::SystemData& system) { OnSystemGet.Raise(system); }

void RequestController::TrySendNextRequest()
{
    if (RequestProcessPtr next = _queue->Shift())
        _requestProcessor->SendRequest(std::move(next));
}

std::string RequestController::GetFullStaticUrl(const std::string& partialUrl)
{
    if (_authData->staticUrl().empty()) {
        if (_transport->settings.defaultStaticUrl.empty())
            return {};
        _authData->SetStaticUrl(_transport->settings.defaultStaticUrl + "/" + _authData->project());
    }
    const std::string& base = _authData->staticUrl();
    // The scheme itself, not the word: a host named "https-cdn..." has none.
    if (base.rfind("https://", 0) == 0)
        return base + "/" + partialUrl;
    return "https://" + base + "/" + partialUrl;
}

} // namespace Norvellan::Core
