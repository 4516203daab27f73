/*
 * Keeps waiting processes in order and ties each entry to an abort handler for as long as it
 * waits. Leaving by Shift, RemoveRequest or destruction also takes that handler off.
 */
#include "CommonCore/Server/RequestQueue.h"

#include "CommonCore/Server/IRequestLogger.h"

namespace Norvellan::Core {

RequestQueue::~RequestQueue()
{
    // The handlers capture this queue, and a process may outlive it, so they are removed here.
    for (Entry& entry : _requestQueue)
        entry.process->RemoveOnAborted(entry.onAborted);
}

void RequestQueue::Insert(RequestProcessPtr process, bool atHead)
{
    // The reference is taken before process is moved into the entry, as it is still needed for
    // subscribing and logging.
    IRequestProcess& ref = *process;
    Entry entry{std::move(process), 0};
    entry.onAborted = ref.AddOnAborted([this](IRequestProcess& aborted) { RemoveRequest(aborted); });
    if (atHead)
        _requestQueue.push_front(std::move(entry));
    else
        _requestQueue.push_back(std::move(entry));
    _logger.LogRequestQueued(ref);
}

void RequestQueue::Push(RequestProcessPtr process) { Insert(std::move(process), false); }
void RequestQueue::Unshift(RequestProcessPtr process) { Insert(std::move(process), true); }

RequestProcessPtr RequestQueue::Shift()
{
    if (_requestQueue.empty())
        return nullptr;
    Entry head = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    _logger.LogRequestUnqueued(*head.process);
    // From here on an abort is no longer the queue's concern; the processor attaches its own
    // handler when it runs the process.
    head.process->RemoveOnAborted(head.onAborted);
    return head.process;
}

void RequestQueue::RemoveRequest(IRequestProcess& process)
{
    for (auto it = _requestQueue.begin(); it != _requestQueue.end(); ++it) {
        // Matches by address. A process that is not waiting is ignored without a log entry.
        if (it->process.get() != &process)
            continue;
        // Moving the entry out keeps the process and handle usable after erase has invalidated the
        // iterator.
        Entry entry = std::move(*it);
        _requestQueue.erase(it);
        entry.process->RemoveOnAborted(entry.onAborted);
        _logger.LogRequestUnqueued(process);
        return;
    }
}

std::list<RequestProcessPtr> RequestQueue::Snapshot() const
{
    std::list<RequestProcessPtr> out;
    for (const Entry& entry : _requestQueue)
        out.push_back(entry.process);
    return out;
}

} // namespace Norvellan::Core
