/*
 * Builds one log report and starts sending it, returning the send process to the caller.
 */
#include "CommonCore/Server/Requests/LogRequest.h"

#include "CommonCore/Server/RequestController.h"

namespace Norvellan::Core {

std::shared_ptr<RequestSendProcess<StatResponse>> LogRequest::Send(const std::string& index, const std::string& type,
                                                                   const std::string& doc,
                                                                   std::function<void()> onServerError)
{
    auto request = std::make_shared<LogRequest>();
    request->AddArgument("index", index);
    request->AddArgument("type", type);
    // The document is added as a WWW argument, apart from index and type, which are ordinary
    // arguments.
    request->AddWWWArgument("doc", doc);
    return request->PerformSend(std::move(onServerError), true, false);
}

} // namespace Norvellan::Core
