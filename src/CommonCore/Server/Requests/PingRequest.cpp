/*
 * Creates a ping without arguments and starts it, returning the send process to the caller.
 */
#include "CommonCore/Server/Requests/PingRequest.h"

#include "CommonCore/Server/RequestController.h"

namespace Norvellan::Core {

std::shared_ptr<RequestSendProcess<Response>> PingRequest::Send(std::function<void()> onServerError)
{
    return std::make_shared<PingRequest>()->PerformSend(std::move(onServerError), true, false);
}

} // namespace Norvellan::Core
