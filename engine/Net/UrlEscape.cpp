/*
 * Percent-encodes text byte by byte for URLs, with one shared routine behind both public
 * functions, which differ only in how a space comes out.
 */
#include "Net/UrlEscape.h"

namespace Engine::UrlEscape {

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == '.' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // An escaped byte takes three characters, so the longest possible result fits without growing.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside HEX;
        // unsigned, it gives "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else if (spaceAsPlus && c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 0xF]);
        }
    }
    return out;
}

} // namespace

std::string Data(std::string_view text) { return Escape(text, false); }
std::string FormValue(std::string_view text) { return Escape(text, true); }

} // namespace Engine::UrlEscape
