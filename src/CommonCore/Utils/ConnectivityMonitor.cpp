/*
 * Polls a probe on a worker thread and turns its answers into a flag plus change events. The
 * worker and callers of ProbeNow both go through Store, which updates the atomic flag and posts
 * changes to the main thread. The destructor ends the loop through the stop signal, then joins.
 */
#include "CommonCore/Utils/ConnectivityMonitor.h"

#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Utils/IConnectivityProbe.h"

#include <stdexcept>

namespace Norvellan::Core {

ConnectivityMonitor::ConnectivityMonitor(std::unique_ptr<IConnectivityProbe> probe, std::chrono::milliseconds interval)
    : _probe(std::move(probe)), _interval(interval)
{
    if (!_probe)
        throw std::invalid_argument("ConnectivityMonitor needs a probe");
    if (_interval.count() > 0)
        _worker = std::thread([this] { Run(); });
}

ConnectivityMonitor::~ConnectivityMonitor()
{
    {
        std::lock_guard<std::mutex> lock(_stopLock);
        _stopping = true;
    }
    _stopSignal.notify_all();
    if (_worker.joinable())
        _worker.join();
}

void ConnectivityMonitor::ProbeNow()
{
    std::lock_guard<std::mutex> lock(_probeLock);
    Store(_probe->IsReachable());
}

void ConnectivityMonitor::Store(bool isAvailable)
{
    // The exchange swaps and compares in one step, so two threads storing the same change post one
    // event.
    if (_isInternetAvailable.exchange(isAvailable) == isAvailable)
        return;
    // The worker joins before the object goes, so the token outlives every post.
    Juggler::EnqueueInMainThread([this, life = std::weak_ptr<char>(_life), isAvailable] {
        if (!life.expired())
            OnStatusChanged().Raise(isAvailable);
    });
}

void ConnectivityMonitor::Run()
{
    for (;;) {
        try {
            ProbeNow();
        } catch (...) {
            // A probe that fails outright says nothing is reachable.
            Store(false);
        }
        std::unique_lock<std::mutex> lock(_stopLock);
        // Wakes early on a stop; the predicate also catches one set before the wait began.
        if (_stopSignal.wait_for(lock, _interval, [this] { return _stopping; }))
            return;
    }
}

} // namespace Norvellan::Core
