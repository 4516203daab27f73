#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Norvellan::Core {

// Letter case of library names and scene paths, culture-free (ASCII only).
inline std::string ToLowerInvariant(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Letter case of what a player types, against a text in any language:
// UTF-8 folded a code point at a time by Unicode's simple mappings, upper
// then lower ("Ä" to "ä", "П" to "п", a final "ς" to "σ"); bytes that are
// not UTF-8 stay as they are.
std::string FoldCaseUnicode(std::string_view text);

} // namespace Norvellan::Core
