#include "CommonCore/Server/AuthData.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/GameConfiguration/ServerData.h"

#include <cctype>

namespace Norvellan::Core {

namespace {

bool IsTokenChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

bool Refuse(std::string_view what, std::string_view value)
{
    Debug::LogErrorFormat("AuthData: refused {0} of {1} characters: not a plain host or token", what, value.size());
    return false;
}

} // namespace

AuthData::AuthData(std::string project, std::string serverKey, std::string platformId, std::string platform,
                   std::string apiUrl)
    : _project(std::move(project)), _serverKey(std::move(serverKey)), _platform(std::move(platform)),
      _platformId(std::move(platformId))
{
    SetApiUrl(std::move(apiUrl));
}

bool AuthData::IsPlainToken(std::string_view token)
{
    for (char c : token)
        if (!IsTokenChar(c))
            return false;
    return true;
}

bool AuthData::IsPlainHost(std::string_view host)
{
    const auto colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        if (name.empty() || port.empty() || port.size() > 5)
            return false;
        int number = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
            number = number * 10 + (c - '0');
        }
        if (number > 65535)
            return false;
    }
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            return false;
    return true;
}

bool AuthData::SetApiUrl(std::string value)
{
    if (!IsPlainHost(value))
        return Refuse("the API host", value);
    _apiUrl = std::move(value);
    return true;
}

bool AuthData::SetPid(std::string value)
{
    if (!IsPlainToken(value))
        return Refuse("the process id", value);
    _pid = std::move(value);
    return true;
}

bool AuthData::SetOrigin(std::string value)
{
    if (!IsPlainToken(value))
        return Refuse("the origin", value);
    _origin = std::move(value);
    return true;
}

bool AuthData::Redirect(const std::string& newProcessId, const std::string& newHost)
{
    if (newProcessId == _pid && newHost == _apiUrl)
        return false;
    if (!IsPlainHost(newHost))
        return Refuse("the redirect host", newHost);
    if (!IsPlainToken(newProcessId))
        return Refuse("the redirect process id", newProcessId);
    _pid = newProcessId;
    _apiUrl = newHost;
    OnHostChanged.Raise();
    return true;
}

bool AuthData::SwitchToServer(const std::string& host)
{
    if (!SetApiUrl(host))
        return false;
    OnHostChanged.Raise();
    return true;
}

bool AuthData::SwitchToDevServer(const ServerData& server)
{
    return SwitchToServer(server.DevHostUrl());
}

bool AuthData::SwitchToProdServer(const ServerData& server)
{
    return SwitchToServer(server.ProductionHostUrl());
}

bool AuthData::SwitchToDevServer()
{
    return SwitchToDevServer(ConfigurationData::Instance().Server());
}

bool AuthData::SwitchToProdServer()
{
    return SwitchToProdServer(ConfigurationData::Instance().Server());
}

} // namespace Norvellan::Core
