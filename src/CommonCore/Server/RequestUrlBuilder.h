#pragma once

#include <memory>
#include <string>

namespace Norvellan::Core {

class AuthData;
class IRequestLogger;
class IRequestProcess;
class RequestBase;

// Builds the signed URL of a request from the session values. The server
// checks the signature, so order, escaping and joining are byte-exact.
class RequestUrlBuilder {
public:
    static constexpr const char* URL_NO_PROCESS_ID = "{0}/{1}-{2}/{3}?";
    static constexpr const char* REDIRECTED_API_URL_PART = "{0}/{1}-{2}/{3}/{4}?";
    static constexpr const char* INITIAL_API_URL_PART = "{0}.{1}/{2}-{3}/{4}/?";
    static constexpr const char* REQUEST_FORMAT = "format={\"serialize\":\"json\"}";
    static constexpr const char* AUTHVARS_PART = "\"platformId\":\"{0}\",\"locale\":\"{1}\"";

    // apiDomain: the maker's API domain of the first path rule; empty means
    // there is no host to fall back on. The session values are shared: a
    // request in flight keeps its builder after its controller is gone.
    RequestUrlBuilder(std::shared_ptr<AuthData> authData, IRequestLogger& logger, std::string apiDomain);
    virtual ~RequestUrlBuilder() = default;
    RequestUrlBuilder(const RequestUrlBuilder&) = delete;
    RequestUrlBuilder& operator=(const RequestUrlBuilder&) = delete;

    // False when the new host or pid is refused: the request must not be resent.
    virtual bool HandleRedirect(const IRequestProcess& process, const std::string& newPid, const std::string& newHost);
    virtual std::string BuildURL(const RequestBase& request);
    virtual std::string GetMethodString(const std::string& method);
    virtual std::string GetAuthvars();

    std::string GetSignature(const RequestBase& request);
    // Whether a request can be sent at all: a host to send to and a key to sign with.
    bool HasServer() const;

    AuthData& Auth() { return *_authData; }

protected:
    // What a subclass appends inside the braces of the authorisation variables.
    virtual std::string GetExtraAuthvars() { return {}; }

private:
    std::shared_ptr<AuthData> _authData;
    IRequestLogger& _logger;
    std::string _apiDomain;
};

} // namespace Norvellan::Core
