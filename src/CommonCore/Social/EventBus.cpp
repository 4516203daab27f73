#include "CommonCore/Social/EventBus.h"

#include <stdexcept>

namespace Norvellan::Core::Social::RestApi {

namespace {

std::shared_ptr<EventBus>& CurrentEventBus()
{
    static std::shared_ptr<EventBus> bus;
    return bus;
}

} // namespace

EventBus::~EventBus()
{
    for (RequestInfo& info : _requests)
        if (info.Request && !info.Request->IsDisposed())
            info.Request->Dispose();
}

EventBus& EventBus::Instance()
{
    if (!CurrentEventBus())
        CurrentEventBus() = std::make_shared<EventBus>();
    return *CurrentEventBus();
}

void EventBus::Add(std::shared_ptr<RestApi::Request> request)
{
    if (!request)
        throw std::invalid_argument("EventBus: no request to add");
    _requests.push_back({RequestState::NotStarted, std::move(request)});
    TryRunNext();
}

void EventBus::TryRunNext()
{
    if (_requests.empty())
        return;
    RequestInfo& head = _requests.front();
    switch (head.State) {
    case RequestState::Running: return;
    case RequestState::NotStarted: {
        head.State = RequestState::Running;
        // The page may answer inside the send, which takes the request off the
        // queue: this hold keeps it alive until its send returns.
        const std::shared_ptr<RestApi::Request> request = head.Request;
        request->PerformSend();
        return;
    }
    default: throw std::logic_error("Unexpected request state");
    }
}

EventBus::RequestInfo& EventBus::RunningFor(const std::string& requestKey)
{
    if (_requests.empty())
        throw std::logic_error("Callback got not for executing request. Key: ");
    RequestInfo& head = _requests.front();
    if (head.Request->Key() != requestKey)
        throw std::logic_error("Callback got not for executing request. Key: " + head.Request->Key());
    return head;
}

void EventBus::CheckListener(const std::string& requestKey, const std::optional<std::string_view>& result)
{
    // The request may dispose the bus while it acts on its answer; the bus
    // goes on to the next request afterwards.
    const std::shared_ptr<EventBus> keepAlive = weak_from_this().lock();
    // The key is checked before the head leaves the queue, so a stray answer
    // leaves the running request waiting for its own.
    RequestInfo finished = std::move(RunningFor(requestKey));
    _requests.pop_front();
    finished.State = RequestState::Finished;
    finished.Request->CheckListener(result);
    TryRunNext();
}

void EventBus::CheckListenerForYandexReward(const std::string& requestKey,
                                            const std::optional<std::string_view>& result)
{
    // The head stays: a handler that adds a request queues it behind.
    std::shared_ptr<RestApi::Request> running = RunningFor(requestKey).Request;
    running->CheckListener(result);
}

void EventBus::Dispose()
{
    std::deque<RequestInfo> requests = std::move(_requests);
    _requests.clear();
    for (RequestInfo& info : requests)
        if (!info.Request->IsDisposed())
            info.Request->Dispose();
    if (CurrentEventBus().get() == this) {
        // The caller may be the instance itself: it is kept until the next
        // Dispose retires another, and longer while one of its calls runs.
        static std::shared_ptr<EventBus> retired;
        retired = std::move(CurrentEventBus());
    }
}

} // namespace Norvellan::Core::Social::RestApi
