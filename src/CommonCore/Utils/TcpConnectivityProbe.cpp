#include "CommonCore/Utils/TcpConnectivityProbe.h"

#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace Norvellan::Core {

namespace {

bool ConnectsWithin(const addrinfo& address, int timeoutMs)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&waiting, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready == 1) {
            int error = 0;
            socklen_t length = sizeof(error);
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

} // namespace

TcpConnectivityProbe::TcpConnectivityProbe(std::string host, std::uint16_t port, std::chrono::milliseconds timeout)
    : _host(std::move(host)), _port(port), _timeout(timeout)
{
}

bool TcpConnectivityProbe::IsReachable()
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(_port);
    if (::getaddrinfo(_host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
        return false;
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    const int timeoutMs = static_cast<int>(_timeout.count());
    for (const addrinfo* address = found; address; address = address->ai_next) {
        if (ConnectsWithin(*address, timeoutMs))
            return true;
    }
    return false;
}

} // namespace Norvellan::Core
