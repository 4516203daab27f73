#include "CommonCore/Utils/TextCase.h"

#include "Core/Utf8.h"

#include <cctype>
#include <cstddef>
#include <locale>
#include <stdexcept>

namespace Norvellan::Core {

namespace {

// The C library's UTF-8 locale carries Unicode's case table; without it
// only ASCII letters fold.
const std::ctype<wchar_t>* TextCaseUnicodeTable()
{
    static const std::ctype<wchar_t>* const table = []() -> const std::ctype<wchar_t>* {
        try {
            static const std::locale utf8("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(utf8);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return table;
}

} // namespace

std::string FoldCaseUnicode(std::string_view text)
{
    const std::ctype<wchar_t>* table = TextCaseUnicodeTable();
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            result += static_cast<char>(std::tolower(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        const char32_t code = Engine::DecodeUtf8(text, i, length);
        // A broken sequence's byte stays as it is.
        if (length == 1) {
            result += text[i++];
            continue;
        }
        const auto wide = static_cast<wchar_t>(code);
        const char32_t folded = table ? static_cast<char32_t>(table->tolower(table->toupper(wide))) : code;
        Engine::AppendUtf8(result, folded);
        i += length;
    }
    return result;
}

} // namespace Norvellan::Core
