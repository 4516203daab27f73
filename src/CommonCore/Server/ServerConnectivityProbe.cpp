/*
 * Splits the API host into name and port and leaves the check to a TCP probe; whether the client
 * is offline is settled once, in the constructor.
 */
#include "CommonCore/Server/ServerConnectivityProbe.h"

#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Utils/TcpConnectivityProbe.h"

namespace Norvellan::Core {

ServerConnectivityProbe::ServerConnectivityProbe(const std::string& host, bool hasSigningKey,
                                                 std::chrono::milliseconds timeout)
{
    if (host.empty() || !hasSigningKey || !AuthData::IsPlainHost(host))
        return;
    // "name:8443" gives port 8443. The host check above must come first, as stoul throws on text
    // that is not a number.
    const auto colon = host.find(':');
    const std::uint16_t port =
        colon == std::string::npos ? 443 : static_cast<std::uint16_t>(std::stoul(host.substr(colon + 1)));
    _probe = std::make_unique<TcpConnectivityProbe>(host.substr(0, colon), port, timeout);
}

ServerConnectivityProbe::~ServerConnectivityProbe() = default;

bool ServerConnectivityProbe::IsReachable() { return _probe && _probe->IsReachable(); }

} // namespace Norvellan::Core
