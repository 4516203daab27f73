#pragma once

#include "CommonCore/Server/RequestBase.h"

#include <functional>
#include <memory>

namespace Norvellan::Core {

template <typename T>
class RequestSendProcess;

// A request whose reply carries a T in its "response" block. Ids are counted
// per T: requests of kinds that share a reply record share one counter.
template <typename T>
class Request : public RequestBase {
public:
    using ResponseType = T;

    // Hands the request to the live RequestController (defined with it, in
    // RequestController.h); without one, nothing happens and null is returned.
    std::shared_ptr<RequestSendProcess<T>> PerformSend(std::function<void()> onServerError, bool enableTimeoutAction,
                                                       bool isHighPriority);

protected:
    Request(std::string method, bool includeLogDetails) : RequestBase(std::move(method), NextId(), includeLogDetails) {}

private:
    static int NextId()
    {
        static int counter = 0;
        return ++counter;
    }
};

} // namespace Norvellan::Core
