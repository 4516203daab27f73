#pragma once

#include "CommonCore/Utils/OnlineCheckService.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Norvellan::Core {

class IConnectivityProbe;

// The online-check service of the desktop build: runs its probe on a worker
// thread every interval and keeps the last answer. Until the first answer it
// reports the internet as available, and each change of the answer is
// raised on the main thread, so a slow first check does not start the
// game in its offline mode; requests made meanwhile fail on their own if the
// network is really down.
class ConnectivityMonitor final : public OnlineCheckService {
public:
    // An interval of zero or less starts no worker: the flag then changes only
    // through ProbeNow.
    ConnectivityMonitor(std::unique_ptr<IConnectivityProbe> probe, std::chrono::milliseconds interval);
    // Stops the worker; waits for a probe under way to return.
    ~ConnectivityMonitor() override;

    bool IsInternetAvailable() const override { return _isInternetAvailable.load(); }

    // Probes on the calling thread and keeps the answer.
    void ProbeNow();

private:
    void Run();
    // Keeps the answer; a change reaches OnStatusChanged on the main thread.
    void Store(bool isAvailable);

    std::unique_ptr<IConnectivityProbe> _probe;
    std::chrono::milliseconds _interval;
    std::atomic<bool> _isInternetAvailable{true};
    std::mutex _probeLock;
    std::mutex _stopLock;
    std::condition_variable _stopSignal;
    bool _stopping = false;
    std::thread _worker;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

} // namespace Norvellan::Core
