#pragma once

#include "CommonCore/Server/RequestSettings.h"

#include <string>

namespace Engine {
class PrefsStore;
}

namespace Norvellan::Core {

// The game servers of a build and what the server client may do. Hosts are
// without scheme. The signing key is never part of the build's files: it is
// read from serverKeyFile, which only its owner may read (mode 0600).
class ServerData {
public:
    static constexpr const char* DEBUG_HOST_KEY = "DEBUG_HOST";

    ServerData() = default;
    ServerData(std::string currentHostUrl, std::string devHostUrl, std::string productionHostUrl);

    std::string DebugHostUrl;

    const std::string& CurrentHostUrl() const { return _currentHostUrl; }
    const std::string& DevHostUrl() const { return _devHostUrl; }
    const std::string& ProductionHostUrl() const { return _productionHostUrl; }

    // The "DEBUG_HOST" preference when it is set and not empty, else CurrentHostUrl.
    std::string GetHostUrl(const Engine::PrefsStore& prefs);
    std::string GetHostUrl();
    bool IsValid(const std::string& hostUrl) const;
    bool IsDevServer(const std::string& hostUrl) const;

    // Settings of the server client; empty texts by default.
    RequestSettings requestSettings;
    // The API host the game switches to after an init time-out; empty: none.
    std::string proxyHostUrl;
    // Relative paths are below the persistent data folder; empty: no key, offline.
    std::string serverKeyFile;
    // The key from serverKeyFile, or empty (logged) when it is missing or others may read it.
    std::string ReadServerKey() const;

private:
    std::string _currentHostUrl;
    std::string _devHostUrl;
    std::string _productionHostUrl;
};

} // namespace Norvellan::Core
