#include "CommonCore/Utils/TextCase.h"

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

void TextCaseAppend(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
}

} // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80)
        return lead;
    const std::size_t count = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (count == 0 || i + count > text.size())
        return 0xFFFD;
    char32_t code = lead & (0xFF >> (count + 1));
    for (std::size_t k = 1; k < count; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    length = count;
    return code;
}

std::string ToLowerUnicode(std::string_view text)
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
        const char32_t code = DecodeUtf8(text, i, length);
        // A broken sequence's byte stays as it is.
        if (length == 1) {
            result += text[i++];
            continue;
        }
        const char32_t lower = table ? static_cast<char32_t>(table->tolower(static_cast<wchar_t>(code))) : code;
        TextCaseAppend(result, lower);
        i += length;
    }
    return result;
}

} // namespace Norvellan::Core
