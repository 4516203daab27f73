/*
 * Expands composite format strings in one left-to-right pass, copying plain text and replacing
 * each placeholder with its argument's text. The list overload forwards to the span one, which
 * cuts an item into index, width and number format, then has the chosen argument render itself.
 * Malformed items and stray braces end in one throwing helper, so the caller gets no partly filled
 * string.
 */
#include "Core/CompositeFormat.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace {

[[noreturn]] void BadFormat(std::string_view format)
{
    throw std::invalid_argument("input string was not in a correct format: \"" + std::string(format) + "\"");
}

// Takes an optional sign and then digits only, so the space in "{0, 5}" and the empty width in
// "{0,}" both fail. On failure value is left as it was.
bool ParseInt(std::string_view text, long& value)
{
    if (text.empty())
        return false;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size())
        return false;
    long result = 0;
    for (; i < text.size(); ++i) {
        // The bound is tested before the multiply, which keeps the result within 10000009 and
        // clear of overflow: "10000009" passes, "10000010" fails at its last digit.
        if (text[i] < '0' || text[i] > '9' || result > 1000000)
            return false;
        result = result * 10 + (text[i] - '0');
    }
    value = negative ? -result : result;
    return true;
}

} // namespace

std::string FormatArg::ToText(std::string_view format) const
{
    switch (_kind) {
    case EKind::Integer: return NumberFormat::Format(_integer, format);
    case EKind::Unsigned:
        return NumberFormat::Format(static_cast<std::uint64_t>(_integer), format);
    case EKind::Single: return NumberFormat::Format(static_cast<float>(_real), format);
    case EKind::Double: return NumberFormat::Format(_real, format);
    case EKind::Text: break;
    }
    // A text argument ignores the format.
    return _text;
}

std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArg> args)
{
    return CompositeFormat(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            BadFormat(format);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first '}' ends the item, so a number format cannot contain one.
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
            BadFormat(format);
        std::string_view item = format.substr(i + 1, close - i - 1);
        // Splitting at the colon first keeps commas in the number format out of the width:
        // "{1,8:#,##0}" gives index 1, width 8 and format "#,##0".
        std::size_t colon = item.find(':');
        std::string_view indexAndWidth = item.substr(0, colon);
        std::string_view numberFormat = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        std::string_view indexText = indexAndWidth.substr(0, indexAndWidth.find(','));
        long index = 0;
        long width = 0;
        if (!ParseInt(indexText, index) || index < 0 || static_cast<std::size_t>(index) >= args.size())
            BadFormat(format);
        if (indexText.size() < indexAndWidth.size() && !ParseInt(indexAndWidth.substr(indexText.size() + 1), width))
            BadFormat(format);
        const std::string arg = args[static_cast<std::size_t>(index)].ToText(numberFormat);
        // The comparison keeps the unsigned subtraction from wrapping; a longer text is not cut.
        // "{0,-8}" with "abc" gets 5 spaces, placed after it.
        std::size_t pad = static_cast<std::size_t>(std::labs(width)) > arg.size()
                              ? static_cast<std::size_t>(std::labs(width)) - arg.size()
                              : 0;
        if (width > 0)
            out.append(pad, ' ');
        out += arg;
        if (width < 0)
            out.append(pad, ' ');
        i = close + 1;
    }
    return out;
}

} // namespace Engine
