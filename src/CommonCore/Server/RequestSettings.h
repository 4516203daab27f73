#pragma once

#include <cstddef>
#include <string>

namespace Norvellan::Core {

// What the server client is allowed to do, as the build configuration gives
// it. The time-outs are settings so that tests can shorten them. With no
// signing key, or no host to send to, the client is offline: every request fails
// with the network error and no connection is opened.
struct RequestSettings {
    // Seconds: the transfer's time-out and the number in the time-out message.
    static constexpr int REQUEST_TIMEOUT = 10;
    // Seconds of scaled game time before the watchdog ends a request.
    static constexpr int WATCHDOG_TIMEOUT = 11;
    // Envelope redirects followed per request before it fails.
    static constexpr int MAX_REDIRECTS = 5;
    // Bytes of a reply kept when a request logs its details.
    static constexpr std::size_t LOGGED_BODY_LIMIT = 1024;

    float requestTimeout = REQUEST_TIMEOUT;
    float connectTimeout = REQUEST_TIMEOUT;
    float watchdogTimeout = WATCHDOG_TIMEOUT;
    // The maker's API domain of the first method-path rule.
    std::string apiDomain;
    // The static-content base URL used until the server names one.
    std::string defaultStaticUrl;
    // The proxy to use; empty: none.
    std::string PROXY;
    // A CA bundle to trust in place of the system's; empty: the system's.
    std::string caFile;
};

} // namespace Norvellan::Core
