/*
 * Turns request events into steps of one running number, and writes a log line for errors only.
 */
#include "CommonCore/Server/RequestLogger.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Server/IRequestProcess.h"
#include "CommonCore/Server/RequestError.h"

namespace Norvellan::Core {

int RequestLogger::_requestCounter = 0;

void RequestLogger::Count() { ++_requestCounter; }

// This is a number of events, not of requests: with the debug logger, one request that is queued,
// unqueued, sent and has its URL logged adds four.
int RequestLogger::GetRequestNumber() { return _requestCounter; }
void RequestLogger::LogRequestUrl(const std::string&) { Count(); }
void RequestLogger::LogRequestAdded(const IRequestProcess&) { Count(); }
void RequestLogger::LogRequestQueued(const IRequestProcess&) { Count(); }
void RequestLogger::LogRequestUnqueued(const IRequestProcess&) { Count(); }
void RequestLogger::LogRequestSended(const IRequestProcess&) { Count(); }
void RequestLogger::LogRedirectReceived(const IRequestProcess&, const std::string&) { Count(); }
void RequestLogger::LogRequestAborted(const IRequestProcess&) { Count(); }

void RequestLogger::LogRequestError(const IRequestProcess& request, const RequestError& error)
{
    // Counting comes first, so the number in the line includes this error.
    Count();
    Debug::LogErrorFormat("Request (" + std::to_string(_requestCounter) + ") {0} received error: {1}", request.Info(),
                          error.ToString());
}

} // namespace Norvellan::Core
