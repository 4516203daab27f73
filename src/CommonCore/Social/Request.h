#pragma once

#include "CommonCore/Social/ResponseHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Norvellan::Core::Social::RestApi {

// One request to the hosting web page, run by the EventBus.
class Request {
public:
    explicit Request(std::unique_ptr<Social::RestApi::ResponseHandler> responseHandler)
        : _responseHandler(std::move(responseHandler))
    {
    }
    virtual ~Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // The key the page's answers name this request by.
    virtual std::string Key() const = 0;

    void Send() { PerformSend(); }
    // Unless disposed: the handler parses the answer, then the request acts on it.
    void CheckListener(const std::optional<std::string_view>& result);
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    Social::RestApi::ResponseHandler& ResponseHandler() const { return *_responseHandler; }

protected:
    virtual void PerformCheckListener() = 0;
    virtual void PerformSend() = 0;
    virtual void PerformDispose() = 0;

private:
    friend class EventBus;

    std::unique_ptr<Social::RestApi::ResponseHandler> _responseHandler;
    bool _disposed = false;
};

} // namespace Norvellan::Core::Social::RestApi
