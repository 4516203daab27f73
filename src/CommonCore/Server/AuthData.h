#pragma once

#include "Core/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvellan::Core {

class ServerData;

// The session values a request URL is built from. Hosts, the pid and the
// origin come from outside (configuration, replies) and go into URLs
// unescaped, so each must be a plain host[:port] or token: anything else is
// refused (and logged) and the old value kept.
class AuthData {
public:
    AuthData(std::string project, std::string serverKey, std::string platformId, std::string platform,
             std::string apiUrl);

    Engine::Event<> OnHostChanged;

    const std::string& project() const { return _project; }
    const std::string& serverKey() const { return _serverKey; }
    const std::string& platform() const { return _platform; }
    const std::string& platformId() const { return _platformId; }
    const std::string& apiUrl() const { return _apiUrl; }
    const std::string& staticUrl() const { return _staticUrl; }
    const std::string& pid() const { return _pid; }
    const std::string& origin() const { return _origin; }
    const std::optional<std::string>& locale() const { return _locale; }

    void SetPlatformId(std::string value) { _platformId = std::move(value); }
    void SetStaticUrl(std::string value) { _staticUrl = std::move(value); }
    void SetLocale(std::string value) { _locale = std::move(value); }
    // False, and nothing changes, for a value that is not a plain host or token.
    bool SetApiUrl(std::string value);
    bool SetPid(std::string value);
    bool SetOrigin(std::string value);

    // False when both equal the current ones, or either is refused; otherwise
    // stores both and fires OnHostChanged.
    bool Redirect(const std::string& newProcessId, const std::string& newHost);

    // apiUrl becomes the development or the production host of the server
    // configuration (by default the build's), and OnHostChanged fires. False,
    // and nothing changes, when that host is not plain.
    bool SwitchToDevServer(const ServerData& server);
    bool SwitchToProdServer(const ServerData& server);
    bool SwitchToDevServer();
    bool SwitchToProdServer();

    // A host name or IPv4 address with an optional port; empty allowed.
    static bool IsPlainHost(std::string_view host);
    // Letters, digits, "-", "_" and "."; empty allowed.
    static bool IsPlainToken(std::string_view token);

private:
    bool SwitchToServer(const std::string& host);

    std::string _project;
    std::string _serverKey;
    std::string _platform;
    std::string _platformId;
    std::string _apiUrl;
    std::string _staticUrl;
    std::string _pid;
    std::string _origin;
    std::optional<std::string> _locale;
};

} // namespace Norvellan::Core
