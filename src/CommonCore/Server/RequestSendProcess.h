/*
 * Starts a transfer and turns whatever comes back into one result for the completion handlers.
 * PerformExecute builds the URL, starts the client and, if enabled, the watchdog; control returns
 * through OnRequestDone or OnRequestTimeOut. A redirect loops back to PerformExecute, while
 * success and failure both end in OnExecuteDone. Handlers and OnServerError must be set before
 * Execute, since a missing server fails the request immediately. The transfer id and watchdog
 * handle are shared state that each ending has to release.
 */
#pragma once

#include "App/RoutineHandle.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Json/JsonUtility.h"
#include "CommonCore/ProcessesOld/ResAsyncProcessOld.h"
#include "CommonCore/Server/IRequestLogger.h"
#include "CommonCore/Server/IRequestProcess.h"
#include "CommonCore/Server/Request.h"
#include "CommonCore/Server/RequestErrorConstants.h"
#include "CommonCore/Server/RequestResult.h"
#include "CommonCore/Server/RequestSendSteps.h"
#include "CommonCore/Server/RequestTransport.h"
#include "CommonCore/Server/RequestUrlBuilder.h"
#include "Core/CompositeFormat.h"

#include <exception>
#include <memory>
#include <string>

namespace Norvellan::Core {

// Carries one request from its URL to one RequestResult<T>: the transfer, the
// watchdog on scaled game time, the envelope, redirects (resent, at most
// RequestSettings::MAX_REDIRECTS times), server errors and transport failures.
// An aborted process never completes. Main thread only.
template <typename T>
class RequestSendProcess final : public ResAsyncProcessOld<RequestResult<T>>, public IRequestProcess {
    using Base = ResAsyncProcessOld<RequestResult<T>>;

public:
    static constexpr const char* TYPE = "RequestSendProcess";

    // The request must not be null. _method and _includeLogDetails are read from the member
    // _request after the parameter was moved into it, which works because _request is declared
    // before them.
    RequestSendProcess(std::shared_ptr<Request<T>> request, std::shared_ptr<RequestUrlBuilder> urlBuilder,
                       std::shared_ptr<IRequestLogger> logger, std::shared_ptr<RequestTransport> transport,
                       bool enableTimeoutAction)
        : EnableTimeoutAction(enableTimeoutAction), _request(std::move(request)), _method(_request->Method()),
          _includeLogDetails(_request->IncludeLogDetails()), _urlBuilder(std::move(urlBuilder)),
          _logger(std::move(logger)), _transport(std::move(transport))
    {
        this->SetType(TYPE);
    }
    ~RequestSendProcess() override { StopTransfer(); }

    // When false, no watchdog is started, and only the client's answer or an abort ends the wait.
    const bool EnableTimeoutAction;
    // Called only for a reply with SESSION_ERROR_CODE, before the completion handlers receive the
    // error.
    std::function<void()> OnServerError;
    float RequestDuration = 0.0f;

    // "id: <process number> method: <method>".
    std::string GetInfo() const override
    {
        return Engine::CompositeFormat("id: {0} method: {1}", {AbstractProcessOld::Id(), _method});
    }

    // IRequestProcess, over the process base.
    int Id() const override { return AbstractProcessOld::Id(); }
    std::string Info() const override { return GetInfo(); }
    bool IsDone() const override { return AbstractProcessOld::IsDone(); }
    void Execute() override { AbstractProcessOld::Execute(); }
    void Abort() override { AbstractProcessOld::Abort(); }
    using Base::Handle;
    // Declaring Handle here hides the typed overload of the base, so the using line brings it
    // back. This one only reports that the process is done, which is all the processor needs.
    void Handle(std::function<void()> onDone) override { SimpleAsyncProcessOld::Handle(std::move(onDone)); }
    const std::string& RequestMethod() const override { return _method; }
    Engine::EventHandle AddOnAborted(std::function<void(IRequestProcess&)> handler) override
    {
        return _onAborted.Add(std::move(handler));
    }
    void RemoveOnAborted(Engine::EventHandle handle) override { _onAborted.Remove(handle); }

protected:
    void PerformExecute() override
    {
        const std::string info = GetInfo();
        if (!_urlBuilder->HasServer()) {
            OnDoneWithError(RequestSendSteps::NetworkError(info, "offline: no server host or signing key"));
            return;
        }
        std::string url = _urlBuilder->BuildURL(*_request);
        _logger->LogRequestUrl(url);
        _transfer = RequestSendSteps::MakeTransfer(*_request, std::move(url), _transport->settings);
        _timeSinceStartRequest = RequestSendSteps::Now();
        // The client may answer after this process is gone, so the callback checks the life token
        // before it touches any member.
        _transferId = _transport->client->Start(_transfer, [this, alive = this->WatchLife()](Engine::HttpResponse response) {
            if (!alive.expired())
                OnRequestDone(std::move(response));
        });
        // A redirect starts a new watchdog along with the new transfer, so each hop gets the full
        // timeout.
        if (EnableTimeoutAction)
            _timeOutProcess = RequestSendSteps::StartWatchdog(_transport->settings.watchdogTimeout,
                                                              [this, alive = this->WatchLife()] {
                                                                  if (!alive.expired())
                                                                      OnRequestTimeOut();
                                                              });
        RequestSendSteps::LogRequest(AbstractProcessOld::Id(), _transfer, *_request);
    }

    void PerformAbort() override
    {
        // The transfer stops before listeners hear of the abort, so the queue or processor that
        // lets go of this process leaves no transfer running.
        StopTransfer();
        _logger->LogRequestAborted(*this);
        _onAborted.Raise(*this);
    }

    void PerformClear() override
    {
        StopTransfer();
        // The request is released here, but _method is a copy, so GetInfo and RequestMethod keep
        // working.
        _request.reset();
        _onAborted.Clear();
        Base::PerformClear();
    }

private:
    // May be called repeatedly: an id of 0 means no transfer is running. Abort, clear, timeout and
    // the destructor all come through here.
    void StopTransfer()
    {
        RequestSendSteps::StopWatchdog(_timeOutProcess);
        if (_transferId != 0 && _transport)
            _transport->client->Abort(_transferId);
        _transferId = 0;
    }

    void MeasureDuration()
    {
        const double elapsed = RequestSendSteps::Now() - _timeSinceStartRequest;
        // A clock that went backwards gives 0: a start of 12.0 and an end of 12.75 give 0.75, but
        // an end of 3.0 would give -9. After a redirect the start time is new, so only the last
        // transfer is measured.
        RequestDuration = elapsed > 0.0 ? static_cast<float>(elapsed) : 0.0f;
        _timeSinceStartRequest = 0.0;
    }

    void OnRequestDone(Engine::HttpResponse response)
    {
        // The transfer is over, so its id is forgotten first; a later StopTransfer must not abort
        // it.
        _transferId = 0;
        RequestSendSteps::StopWatchdog(_timeOutProcess);
        MeasureDuration();
        const std::string info = GetInfo();
        std::optional<RequestError> transportError = RequestSendSteps::TransportError(info, response);
        RequestSendSteps::LogResponse(AbstractProcessOld::Id(), _transfer, response, transportError.has_value(),
                                      _includeLogDetails);
        if (transportError) {
            OnDoneWithError(std::move(*transportError));
            return;
        }
        Response::ResponseData<T> envelope;
        // A malformed body becomes a ParseError result, so the handlers still run and the
        // processor is freed instead of the exception reaching the client.
        try {
            envelope = JsonUtility::FromJson<Response::ResponseData<T>>(response.body);
        } catch (const std::exception& failure) {
            OnDoneWithError(RequestSendSteps::ParseError(info, response.body, _includeLogDetails, failure.what()));
            return;
        }
        // A redirect is checked before the error and the data, so a reply carrying one delivers
        // neither.
        if (envelope.redirect.IsPresent()) {
            // The count covers the whole process and rises before the test: with a maximum of 3,
            // the third redirect is followed and the fourth fails.
            if (++_redirects > RequestSettings::MAX_REDIRECTS) {
                OnDoneWithError(RequestSendSteps::NetworkError(info, "too many redirects"));
                return;
            }
            if (!_urlBuilder->HandleRedirect(*this, envelope.redirect.pid, envelope.redirect.host)) {
                OnDoneWithError(RequestSendSteps::NetworkError(info, "refused redirect"));
                return;
            }
            // Runs the send step directly, not Execute, so the process stays current in the
            // processor and no queued request slips in between. The URL is built anew now that the
            // builder has accepted the redirect.
            PerformExecute();
            return;
        }
        if (envelope.error.IsPresent()) {
            if (envelope.error.code == RequestErrorCode::REQUIRED_PARAM_ERROR_CODE)
                RequestSendSteps::OnFatalError(envelope.error);
            else if (envelope.error.code == RequestErrorCode::SESSION_ERROR_CODE && OnServerError)
                OnServerError();
            OnDoneWithError(RequestSendSteps::ServerError(envelope.error));
            return;
        }
        RequestResult<T> result = RequestResult<T>::FromResponse(std::move(envelope));
        // Must precede OnExecuteDone, which hands the result to the handlers.
        RequestSendSteps::CollectRequestInfo(result.system, _method, RequestDuration);
        this->OnExecuteDone(std::move(result));
    }

    void OnRequestTimeOut()
    {
        // The watchdog itself is what is running now, so its handle is dropped before
        // StopTransfer, which would otherwise try to stop it.
        _timeOutProcess = {};
        StopTransfer();
        MeasureDuration();
        OnDoneWithError(RequestSendSteps::TimeOutError(GetInfo(), _transport->settings.requestTimeout));
    }

    // Failures complete the process like successes do, so waiting handlers run and the processor
    // moves on. The error is logged first because it is then moved into the result.
    void OnDoneWithError(RequestError error)
    {
        _logger->LogRequestError(*this, error);
        RequestResult<T> result = RequestResult<T>::FromError(std::move(error));
        RequestSendSteps::CollectRequestInfo(result.system, _method, RequestDuration);
        this->OnExecuteDone(std::move(result));
    }

    std::shared_ptr<Request<T>> _request;
    std::string _method;
    bool _includeLogDetails;
    std::shared_ptr<RequestUrlBuilder> _urlBuilder;
    std::shared_ptr<IRequestLogger> _logger;
    std::shared_ptr<RequestTransport> _transport;
    Engine::Event<IRequestProcess&> _onAborted;
    // Kept after the start because the response log needs the request that was sent.
    Engine::HttpRequest _transfer;
    Engine::HttpTransferId _transferId = 0;
    Engine::RoutineHandle _timeOutProcess;
    double _timeSinceStartRequest = 0.0;
    int _redirects = 0;
};

} // namespace Norvellan::Core
