#include "Platform/UrlOpener.h"

#include "Core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine::Platform {

namespace {

UrlHandler& Handler()
{
    // Built on the first call, so a handler can be set even during static initialisation.
    static UrlHandler handler;
    return handler;
}

// Schemes are case-insensitive: "HTTPS://" is a web page too.
bool HasScheme(const std::string& url, std::string_view scheme)
{
    return url.size() > scheme.size()
           && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char given) {
                  return wanted == std::tolower(static_cast<unsigned char>(given));
              });
}

bool Hand(const std::string& url)
{
    const UrlHandler& handler = Handler();
    if (!handler)
        return false;
    if (handler(url))
        return true;
    Log::Warning("the system could not open " + url);
    return false;
}

// A path as a "file://" link: every byte but the unreserved ones and the
// slashes percent-encoded, so a space or "#" in a folder's name stays a path.
std::string FileUrl(const std::string& path)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path) {
        // Unsigned, as a negative char would break isalnum and the shift below: byte 0xC3 gives
        // "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += HEX[byte >> 4];
            url += HEX[byte & 0x0F];
        }
    }
    return url;
}

} // namespace

bool OpenUrl(const std::string& url)
{
    constexpr std::array<std::string_view, 3> SCHEMES = {"https://", "http://", "mailto:"};
    const auto isScheme = [&url](std::string_view scheme) { return HasScheme(url, scheme); };
    if (std::none_of(SCHEMES.begin(), SCHEMES.end(), isScheme)) {
        Log::Warning("not a web or mail link, not opened: " + url);
        return false;
    }
    return Hand(url);
}

bool OpenLocalPage(const std::filesystem::path& page)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(page, error);
    // A failed lookup also yields false here instead of throwing.
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        Log::Warning("no page to open at " + page.string());
        return false;
    }
    return Hand(FileUrl(absolute.string()));
}

// An empty handler switches opening off again.
void SetUrlHandler(UrlHandler handler) { Handler() = std::move(handler); }

} // namespace Engine::Platform
