#include "CommonCore/GameConfiguration/ServerData.h"

#include "CommonCore/Debugging/Debug.h"
#include "Storage/DataPaths.h"
#include "Storage/File.h"
#include "Storage/PrefsStore.h"

#include <filesystem>
#include <system_error>

namespace Norvellan::Core {

ServerData::ServerData(std::string currentHostUrl, std::string devHostUrl, std::string productionHostUrl)
    : _currentHostUrl(std::move(currentHostUrl)), _devHostUrl(std::move(devHostUrl)),
      _productionHostUrl(std::move(productionHostUrl))
{
}

std::string ServerData::GetHostUrl(const Engine::PrefsStore& prefs)
{
    DebugHostUrl = prefs.GetString(DEBUG_HOST_KEY).value_or("");
    return DebugHostUrl.empty() ? _currentHostUrl : DebugHostUrl;
}

std::string ServerData::GetHostUrl() { return GetHostUrl(Engine::PrefsStore::Default()); }

bool ServerData::IsValid(const std::string& hostUrl) const
{
    return !hostUrl.empty() && (hostUrl == _productionHostUrl || hostUrl == _devHostUrl);
}

// No host (offline, nothing configured) is no development server either.
bool ServerData::IsDevServer(const std::string& hostUrl) const { return !hostUrl.empty() && hostUrl == _devHostUrl; }

std::string ServerData::ReadServerKey() const
{
    if (serverKeyFile.empty())
        return {};
    std::filesystem::path path(serverKeyFile);
    if (path.is_relative())
        path = Engine::DataPaths::PersistentDataPath() / path;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        Debug::LogError("ServerData: the server key file is missing; the server client stays offline");
        return {};
    }
    using std::filesystem::perms;
    if ((status.permissions() & (perms::group_all | perms::others_all)) != perms::none) {
        Debug::LogError("ServerData: the server key file may be read by others (wants mode 0600); not used");
        return {};
    }
    std::string key = Engine::File::ReadAllText(path);
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' '))
        key.pop_back();
    return key;
}

} // namespace Norvellan::Core
