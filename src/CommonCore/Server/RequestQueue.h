#pragma once

#include "CommonCore/Server/IRequestProcess.h"

#include <list>

namespace Norvellan::Core {

class IRequestLogger;

// Send processes waiting for the processor, head first. A process aborted
// while waiting leaves the queue by itself.
class RequestQueue {
public:
    explicit RequestQueue(IRequestLogger& logger) : _logger(logger) {}
    ~RequestQueue();
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;

    void Push(RequestProcessPtr process);
    void Unshift(RequestProcessPtr process);
    // Null when empty.
    RequestProcessPtr Shift();
    void RemoveRequest(IRequestProcess& process);

    std::size_t Count() const { return _requestQueue.size(); }
    // Tests and diagnostics: the waiting processes in order.
    std::list<RequestProcessPtr> Snapshot() const;

private:
    struct Entry {
        RequestProcessPtr process;
        Engine::EventHandle onAborted;
    };
    void Insert(RequestProcessPtr process, bool atHead);

    IRequestLogger& _logger;
    std::list<Entry> _requestQueue;
};

} // namespace Norvellan::Core
