#pragma once

#include "CommonCore/Utils/IConnectivityProbe.h"

#include <chrono>
#include <memory>
#include <string>

namespace Norvellan::Core {

// The online check for the game server: reachable when a TCP connection to
// the API host opens. With no host or no signing key the client is offline:
// the check says so without opening a socket.
class ServerConnectivityProbe final : public IConnectivityProbe {
public:
    // host: "name[:port]", the port 443 when absent.
    ServerConnectivityProbe(const std::string& host, bool hasSigningKey, std::chrono::milliseconds timeout);
    ~ServerConnectivityProbe() override;

    bool IsReachable() override;
    bool IsOffline() const { return !_probe; }

private:
    std::unique_ptr<IConnectivityProbe> _probe;
};

} // namespace Norvellan::Core
