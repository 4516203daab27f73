#pragma once

#include <string>
#include <string_view>

namespace Engine::UrlEscape {

// RFC 3986 data escaping: everything but letters, digits and "-_.~" becomes
// "%" and two upper-case hex digits of each UTF-8 byte.
std::string Data(std::string_view text);
// The same for a form value, but a space becomes "+".
std::string FormValue(std::string_view text);

} // namespace Engine::UrlEscape
