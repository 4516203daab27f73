/*
 * Opens a real listening socket on loopback, gives its port to the probe, and checks that the
 * answer turns from true to false once the socket is closed.
 */
#include "CommonCore/Utils/TcpConnectivityProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace TcpConnectivityProbeTests {

namespace {

using Norvellan::Core::TcpConnectivityProbe;

// A listening socket on the loopback interface, on a port the system picks.
class LoopbackListener {
public:
    LoopbackListener()
    {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below. If any
        // call before that fails, _port stays 0 and the test stops at its first assertion.
        address.sin_port = 0;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(_fd, 4) != 0)
            return;
        socklen_t length = sizeof(address);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { Close(); }
    void Close()
    {
        // Setting _fd to -1 makes a second call harmless, so the destructor does nothing after the
        // test has closed the socket itself.
        if (_fd >= 0)
            ::close(_fd);
        _fd = -1;
    }
    std::uint16_t Port() const { return _port; }

private:
    int _fd = -1;
    std::uint16_t _port = 0;
};

TEST(TcpConnectivityProbe, ReachableOnlyWhileSomethingListens)
{
    LoopbackListener listener;
    ASSERT_NE(listener.Port(), 0);
    TcpConnectivityProbe probe("127.0.0.1", listener.Port(), std::chrono::milliseconds(2000));
    EXPECT_TRUE(probe.IsReachable());

    listener.Close();
    EXPECT_FALSE(probe.IsReachable()); // refused at once on loopback
}

} // namespace

} // namespace TcpConnectivityProbeTests
