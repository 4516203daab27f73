#pragma once

#include "CommonCore/Social/Request.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Norvellan::Core::Social::RestApi {

// Runs requests to the hosting web page one at a time, in the order added,
// and hands each answer to the request it names. This build has no web page:
// nothing answers unless a test plays the page.
class EventBus : public std::enable_shared_from_this<EventBus> {
public:
    enum class RequestState { NotStarted = 0, Running = 1, Finished = 2 };

    struct RequestInfo {
        RequestState State = RequestState::NotStarted;
        std::shared_ptr<RestApi::Request> Request;
    };

    EventBus() = default;
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Made on first use.
    static EventBus& Instance();

    // Queues the request and runs it when it is the first.
    void Add(std::shared_ptr<RestApi::Request> request);
    // The final answer to the running request: it finishes and the next one
    // runs. An answer naming another request throws and leaves the running
    // one waiting.
    void CheckListener(const std::string& requestKey, const std::optional<std::string_view>& result);
    // An answer on the way to the final one; the request keeps running.
    void CheckListenerForYandexReward(const std::string& requestKey, const std::optional<std::string_view>& result);
    // Disposes every queued request and forgets the instance; an answer it is
    // still handing out keeps it alive until that call returns.
    void Dispose();

    const std::deque<RequestInfo>& Requests() const { return _requests; }

private:
    void TryRunNext();
    RequestInfo& RunningFor(const std::string& requestKey);

    std::deque<RequestInfo> _requests;
};

} // namespace Norvellan::Core::Social::RestApi
