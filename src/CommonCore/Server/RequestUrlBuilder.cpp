/*
 * Turns a request and the shared session values into a signed HTTPS URL. BuildURL writes the
 * method path, format, arguments, origin and authorisation variables, then the signature, which
 * GetSignature computes from unescaped text. HandleRedirect changes the session's pid and host, so
 * a URL built before it is out of date and must be built again for the resend.
 */
#include "CommonCore/Server/RequestUrlBuilder.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Server/IRequestProcess.h"
#include "CommonCore/Server/IRequestLogger.h"
#include "CommonCore/Server/RequestBase.h"
#include "Core/CompositeFormat.h"
#include "Crypto/Crypto.h"
#include "Net/UrlEscape.h"

#include <algorithm>
#include <array>

namespace Norvellan::Core {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

RequestUrlBuilder::RequestUrlBuilder(std::shared_ptr<AuthData> authData, IRequestLogger& logger, std::string apiDomain)
    : _authData(std::move(authData)), _logger(logger), _apiDomain(std::move(apiDomain))
{
}

bool RequestUrlBuilder::HandleRedirect(const IRequestProcess& process, const std::string& newPid,
                                       const std::string& newHost)
{
    // Both values are checked before either is stored, so a refused redirect leaves the session as
    // it was.
    if (newHost.empty() || !AuthData::IsPlainHost(newHost) || !AuthData::IsPlainToken(newPid)) {
        Debug::LogErrorFormat("Request {0}: refused a redirect to a host or pid that is not plain", process.Info());
        return false;
    }
    _authData->Redirect(newPid, newHost);
    _logger.LogRedirectReceived(process, newHost);
    return true;
}

std::string RequestUrlBuilder::GetMethodString(const std::string& method)
{
    // With project p, platform w, domain d and method ping, a session without an API URL gives
    // "p.d/p-w/ping/?". With API URL u and pid 7 it gives "u/p-w/7/ping?", and without a pid
    // "u/p-w/ping?".
    const std::string& apiUrl = _authData->apiUrl();
    if (apiUrl.empty())
        return Engine::CompositeFormat(INITIAL_API_URL_PART, {_authData->project(), _apiDomain, _authData->project(),
                                                              _authData->platform(), method});
    if (!_authData->pid().empty())
        return Engine::CompositeFormat(REDIRECTED_API_URL_PART,
                                       {apiUrl, _authData->project(), _authData->platform(), _authData->pid(), method});
    return Engine::CompositeFormat(URL_NO_PROCESS_ID, {apiUrl, _authData->project(), _authData->platform(), method});
}

std::string RequestUrlBuilder::GetAuthvars()
{
    std::string authvars = "authvars={";
    authvars += Engine::CompositeFormat(AUTHVARS_PART, {_authData->platformId(), _authData->locale().value_or("")});
    authvars += GetExtraAuthvars();
    authvars += "}";
    // Encoded quotes become plain ones here, so the URL and the signature start from the same
    // text.
    ReplaceAll(authvars, "%22", "\"");
    return authvars;
}

std::string RequestUrlBuilder::GetSignature(const RequestBase& request)
{
    std::string argumentText;
    for (const auto& [key, value] : request.Args()) {
        if (!argumentText.empty())
            argumentText += "&";
        // The values are joined raw, while BuildURL escapes them: the signature covers the text
        // before escaping.
        argumentText += key + "=" + value;
    }
    std::array<std::string, 3> parts{GetAuthvars(), std::string(REQUEST_FORMAT), argumentText};
    // Ordinal order: every signed text starts with a lower-case ASCII letter or is empty.
    std::sort(parts.begin(), parts.end());
    const std::string joined = parts[0] + "&" + parts[1] + "&" + parts[2] + "&" + _authData->serverKey();
    return Engine::Crypto::ToHex(Engine::Crypto::Md5(Engine::Crypto::ToBytes(joined)));
}

std::string RequestUrlBuilder::BuildURL(const RequestBase& request)
{
    std::string url = "https://" + GetMethodString(request.Method());
    url += Engine::UrlEscape::Data(REQUEST_FORMAT);
    for (const auto& [key, value] : request.Args())
        url += "&" + key + "=" + Engine::UrlEscape::FormValue(value);
    url += "&origin=" + _authData->origin();
    url += "&" + Engine::UrlEscape::Data(GetAuthvars());
    url += "&sig=" + GetSignature(request);
    return url;
}

bool RequestUrlBuilder::HasServer() const
{
    // Follows the choice in GetMethodString: the session's API URL or, failing that, the API
    // domain.
    return !_authData->serverKey().empty() && (!_authData->apiUrl().empty() || !_apiDomain.empty());
}

} // namespace Norvellan::Core
