#pragma once

#include "Core/NumberFormat.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// One argument of a composite format: a text, or a number that the item's
// format part (after ":") shapes with NumberFormat. Booleans read "True"/"False".
class FormatArg {
public:
    FormatArg(std::string_view text) : _kind(EKind::Text), _text(text) {}
    FormatArg(const char* text) : _kind(EKind::Text), _text(text ? text : "") {}
    FormatArg(const std::string& text) : _kind(EKind::Text), _text(text) {}
    FormatArg(bool value) : _kind(EKind::Text), _text(value ? "True" : "False") {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : _kind(std::is_unsigned_v<T> ? EKind::Unsigned : EKind::Integer), _integer(static_cast<std::int64_t>(value))
    {
    }
    FormatArg(char value) : _kind(EKind::Text), _text(1, value) {}
    FormatArg(float value) : _kind(EKind::Single), _real(value) {}
    FormatArg(double value) : _kind(EKind::Double), _real(value) {}

    std::string ToText(std::string_view format = {}) const;

private:
    // Unsigned keeps the bits in _integer: values above the signed range print as themselves.
    enum class EKind { Text, Integer, Unsigned, Single, Double };
    EKind _kind;
    std::string _text;
    std::int64_t _integer = 0;
    double _real = 0.0;
};

// Fills a composite format: "{0}", "{1:0.00}", "{2,-8}" are replaced by the
// arguments (index, optional width: right-aligned, negative left-aligns;
// optional number format), "{{" and "}}" stand for braces. A placeholder whose
// index has no argument, or an unmatched brace, throws std::invalid_argument.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);
std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace Engine
