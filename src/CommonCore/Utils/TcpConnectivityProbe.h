#pragma once

#include "CommonCore/Utils/IConnectivityProbe.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Norvellan::Core {

// Reachable when a TCP connection to host:port opens within the timeout (any
// of the host's addresses will do). Nothing is sent; the connection is closed
// at once. Safe to call from several threads.
class TcpConnectivityProbe final : public IConnectivityProbe {
public:
    TcpConnectivityProbe(std::string host, std::uint16_t port, std::chrono::milliseconds timeout);

    bool IsReachable() override;

private:
    std::string _host;
    std::uint16_t _port;
    std::chrono::milliseconds _timeout;
};

} // namespace Norvellan::Core
