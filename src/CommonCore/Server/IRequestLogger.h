#pragma once

#include <string>

namespace Norvellan::Core {

class IRequestProcess;
struct RequestError;

// Hears every step of a request's life.
class IRequestLogger {
public:
    virtual ~IRequestLogger() = default;

    virtual int GetRequestNumber() = 0;
    virtual void LogRequestAdded(const IRequestProcess& request) = 0;
    virtual void LogRequestQueued(const IRequestProcess& request) = 0;
    virtual void LogRequestUnqueued(const IRequestProcess& request) = 0;
    virtual void LogRequestSended(const IRequestProcess& request) = 0;
    virtual void LogRedirectReceived(const IRequestProcess& request, const std::string& newHost) = 0;
    virtual void LogRequestError(const IRequestProcess& request, const RequestError& error) = 0;
    virtual void LogRequestAborted(const IRequestProcess& request) = 0;
    virtual void LogRequestUrl(const std::string& url) = 0;
};

} // namespace Norvellan::Core
