#pragma once

#include "CommonCore/Server/IRequestLogger.h"

namespace Norvellan::Core {

// Counts every event in one counter shared by all loggers, and logs each
// failed request as an error line.
class RequestLogger : public IRequestLogger {
public:
    int GetRequestNumber() override;
    void LogRequestUrl(const std::string& url) override;
    void LogRequestAdded(const IRequestProcess& request) override;
    void LogRequestQueued(const IRequestProcess& request) override;
    void LogRequestUnqueued(const IRequestProcess& request) override;
    void LogRequestSended(const IRequestProcess& request) override;
    void LogRedirectReceived(const IRequestProcess& request, const std::string& newHost) override;
    // "Request (<counter>) <info> received error: <error text>".
    void LogRequestError(const IRequestProcess& request, const RequestError& error) override;
    void LogRequestAborted(const IRequestProcess& request) override;

protected:
    static void Count();

private:
    static int _requestCounter;
};

class DebugRequestLogger final : public RequestLogger {};

// Counts only what matters in a player's build: URLs, redirects, errors, aborts.
class ReleaseRequestLogger final : public RequestLogger {
public:
    void LogRequestAdded(const IRequestProcess&) override {}
    void LogRequestQueued(const IRequestProcess&) override {}
    void LogRequestUnqueued(const IRequestProcess&) override {}
    void LogRequestSended(const IRequestProcess&) override {}
};

} // namespace Norvellan::Core
