#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Culture-free number texts: "." decimal point, "," group separator, "-" sign,
// "NaN", "Infinity" and "-Infinity", whatever the process locale. Formats are the
// usual numeric format strings:
//   ""/"G"[n]  general (shortest round-trip text without a precision)
//   "F"[n]     fixed, n decimals (2 by default)      "N"[n]  the same with group separators
//   "D"[n]     integer with at least n digits         "E"[n]  scientific, d.ddddddE+ddd
//   "P"[n]     percent, "50.00 %"                     "X"[n]  hexadecimal integer
//   custom     "0", "#", ".", "," placeholders between optional literal prefix and
//              suffix ("00", "0.00", "#,##0.##", "0.0 s"); "%" in a literal scales by 100.
// Decimal rounding is half away from zero on the shortest text of the value
// (2.675f in "0.00" gives 2.68). A format that cannot be read throws std::invalid_argument.
namespace Engine::NumberFormat {

std::string Format(double value, std::string_view format = {});
std::string Format(float value, std::string_view format = {});
std::string Format(std::int64_t value, std::string_view format = {});
std::string Format(std::uint64_t value, std::string_view format = {});

} // namespace Engine::NumberFormat
