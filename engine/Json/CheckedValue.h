#pragma once

// For .cpp files only: reading numbers from a JSON tree into fields of a
// fixed type without the silent wrap or undefined cast of a plain conversion.

#include "Json/Json.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Json {

// Where a value sits, for error texts; record may be empty.
struct FieldPath {
    const char* record;
    std::string key;
};

// "record R, key "k": problem" (without the record part when it has none).
[[noreturn]] void ThrowFieldError(const FieldPath& path, const std::string& problem);
// "expected <wanted>, got <kind of value>".
[[noreturn]] void ThrowWrongKind(const FieldPath& path, const char* wanted, const char* kind);

// A whole number of the field's type: an integer, or a float with no
// fraction (some writers put 5.0 for 5), inside the type's range. J is any
// of the library's JSON tree types.
template <std::integral T, typename J>
    requires(!std::same_as<T, bool>)
void ReadWholeNumber(const J& json, T& out, const FieldPath& path)
{
    constexpr const char* wanted = std::is_signed_v<T> ? (sizeof(T) == 8 ? "a 64-bit integer" : "an integer")
                                                       : (sizeof(T) == 8 ? "an unsigned 64-bit integer"
                                                                         : "an unsigned integer");
    if (json.is_number_unsigned()) {
        const auto value = json.template get<std::uint64_t>();
        if (!std::in_range<T>(value))
            ThrowFieldError(path, std::string("number out of range for ") + wanted);
        out = static_cast<T>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.template get<std::int64_t>();
        if (!std::in_range<T>(value))
            ThrowFieldError(path, std::string("number out of range for ") + wanted);
        out = static_cast<T>(value);
    } else if (json.is_number_float()) {
        const double value = json.template get<double>();
        // Both bounds are powers of two (the upper one is max + 1), so exact.
        const double low = static_cast<double>(std::numeric_limits<T>::min());
        const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(value >= low && value < high) || std::trunc(value) != value)
            ThrowFieldError(path, std::string("number is not ") + wanted);
        out = static_cast<T>(value);
    } else {
        ThrowWrongKind(path, wanted, json.type_name());
    }
}

// The whole number of a content value that a plain conversion would cast
// out of range (undefined for a float) or wrap; key names it in errors.
template <std::integral T, typename J>
requires(!std::same_as<T, bool>) T WholeNumber(const J& json, std::string key)
{
    T value{};
    ReadWholeNumber(json, value, FieldPath{"", std::move(key)});
    return value;
}

// The same of the value under key, or fallback when the object has none.
template <std::integral T, typename J>
requires(!std::same_as<T, bool>) T WholeNumberOr(const J& json, const char* key, T fallback)
{
    const auto found = json.find(key);
    return found == json.end() ? fallback : WholeNumber<T>(*found, key);
}

// A float field: any finite or infinite JSON number; doubles too large for a
// float are refused rather than cast.
template <std::floating_point T, typename J>
void ReadFloatNumber(const J& json, T& out, const FieldPath& path)
{
    if (!json.is_number())
        ThrowWrongKind(path, "a number", json.type_name());
    const double value = json.template get<double>();
    if constexpr (sizeof(T) < sizeof(double)) {
        if (std::isfinite(value) && std::abs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            ThrowFieldError(path, "number out of range for a float");
    }
    out = static_cast<T>(value);
}

} // namespace Engine::Json
