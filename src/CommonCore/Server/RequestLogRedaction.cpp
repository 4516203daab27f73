#include "CommonCore/Server/RequestLogRedaction.h"

#include <array>

namespace Norvellan::Core {

namespace {

constexpr std::array<std::string_view, 6> SECRET_NAMES{"sig", "authvars", "viewer_id", "deviceHash", "game", "doc"};
// The authorisation variables travel escaped as a whole, "=" included.
constexpr std::string_view ESCAPED_EQUALS = "%3D";

} // namespace

std::string RequestLogRedaction::Redacted(std::size_t bytes) { return "<redacted " + std::to_string(bytes) + " bytes>"; }

bool RequestLogRedaction::IsSecret(std::string_view name)
{
    for (std::string_view secret : SECRET_NAMES)
        if (name == secret)
            return true;
    return false;
}

std::string RequestLogRedaction::Url(std::string_view url)
{
    const auto query = url.find('?');
    if (query == std::string_view::npos)
        return std::string(url);
    std::string out(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    bool first = true;
    while (true) {
        const auto amp = rest.find('&');
        std::string_view part = rest.substr(0, amp);
        if (!first)
            out += "&";
        first = false;
        auto eq = part.find('=');
        std::size_t sepLength = 1;
        const auto escapedEq = part.find(ESCAPED_EQUALS);
        if (escapedEq != std::string_view::npos && (eq == std::string_view::npos || escapedEq < eq)) {
            eq = escapedEq;
            sepLength = ESCAPED_EQUALS.size();
        }
        if (eq != std::string_view::npos && IsSecret(part.substr(0, eq))) {
            out += part.substr(0, eq + sepLength);
            out += Redacted(part.size() - eq - sepLength);
        } else {
            out += part;
        }
        if (amp == std::string_view::npos)
            break;
        rest = rest.substr(amp + 1);
    }
    return out;
}

RequestLogRedaction::Fields RequestLogRedaction::FormFields(const Fields& fields)
{
    Fields out;
    out.reserve(fields.size());
    for (const auto& [key, value] : fields)
        out.emplace_back(key, IsSecret(key) ? Redacted(value.size()) : value);
    return out;
}

std::string RequestLogRedaction::Body(std::string_view body, std::size_t limit)
{
    if (body.size() <= limit)
        return std::string(body);
    return std::string(body.substr(0, limit)) + "... <cut " + std::to_string(body.size() - limit) + " bytes>";
}

} // namespace Norvellan::Core
