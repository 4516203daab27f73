/*
 * Turns numbers into text by way of Decimal, a string of decimal digits with a sign and an
 * exponent. The floating-point and integer overloads of Format build one through different routes,
 * then FormatDecimal reads the format string and picks a standard layout or the custom placeholder
 * reader. Rounding, padding and grouping work on the digit text, not on the binary value.
 * Hexadecimal formats of integers branch off earlier, since they need the bits and not decimal
 * digits. Decimal must stay trimmed between steps: the helpers take empty digits to mean zero.
 */
#include "Core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Engine::NumberFormat {

namespace {

// value = 0.d1d2d3... x 10^exponent; no leading or trailing zeros in digits, empty for zero.
struct Decimal {
    // Stays set for a negative zero or a value rounded to zero; Sign decides whether it shows.
    bool negative = false;
    std::string digits;
    // Counts the digits before the decimal point, zeros to be filled in included: 1234.5 is digits
    // 12345 with exponent 4, 1200 is 12 with 4, and 0.05 is 5 with -1.
    int exponent = 0;
    // Set by the integer route only. It admits format D and keeps General from using scientific
    // notation when no precision is given.
    bool isInteger = false;
};

// Restores the Decimal invariant after digits were built or cut. Each leading zero dropped moves
// the point, so 005 with exponent 3 becomes 5 with exponent 1; trailing zeros go without touching
// the exponent.
void Trim(Decimal& d)
{
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.exponent -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Takes the shortest scientific text that reads back as the same value and splits it at the e. The
// value must be finite, as infinity and NaN have no exponent to split off.
template <typename T>
Decimal FromFloating(T value)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            d.digits.push_back(c);
    // The text has one digit before its point but Decimal has none, hence the added one:
    // 1.2345e+03 becomes 12345 with exponent 4.
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    Trim(d);
    return d;
}

Decimal FromMagnitude(bool negative, std::uint64_t magnitude)
{
    Decimal d;
    d.negative = negative;
    d.isInteger = true;
    d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

Decimal FromInteger(std::int64_t value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
    // fit a signed 64-bit integer.
    return FromMagnitude(negative,
                         negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // The first digit lies at least one place beyond the rounding position, so the value is under
    // half a unit and becomes zero: 0.005 with one decimal has keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // With keep 0 the first digit alone decides, so 0.5 without decimals loses its only digit here
    // and comes back as 1 through the carry below.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry ran through every kept digit, which adds a digit before the point: 9.99 to
            // one decimal keeps 99, turns it into 100 and raises the exponent from 1 to 2, giving
            // 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    Trim(d);
}

// A count of decimals becomes a count of digits by adding those before the point: 1234.5 with no
// decimals keeps 4.
void RoundToFraction(Decimal& d, int fractionDigits) { RoundDigits(d, d.exponent + fractionDigits); }

// Fills with zeros past the stored digits, so 12 with exponent 4 gives 1200. Empty for values
// below one; callers choose whether to show a 0.
std::string IntegerPart(const Decimal& d)
{
    std::string out;
    for (int i = 0; i < d.exponent; ++i)
        out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    return out;
}

// Starts at the exponent, which is negative when zeros follow the point: 5 with exponent -1 yields
// 05, for 0.05.
std::string FractionPart(const Decimal& d)
{
    std::string out;
    for (int i = d.exponent; i < static_cast<int>(d.digits.size()); ++i)
        out.push_back(i < 0 ? '0' : d.digits[static_cast<std::size_t>(i)]);
    return out;
}

std::string Group(const std::string& integer)
{
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // Counts from the right end, so 1234567 gets commas before the 2 and the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

// Call it after rounding, so that -0.001 with two decimals gives 0.00 without a minus.
std::string Sign(const Decimal& d) { return d.negative && !d.digits.empty() ? "-" : ""; }

std::string Fixed(Decimal d, int decimals, bool group)
{
    RoundToFraction(d, decimals);
    std::string integer = IntegerPart(d);
    if (integer.empty())
        integer = "0";
    std::string fraction = FractionPart(d);
    // Only ever pads, as rounding has left no more than this many fraction digits.
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string out = Sign(d) + (group ? Group(integer) : integer);
    if (decimals > 0)
        out += "." + fraction;
    return out;
}

std::string ExponentText(int exponent, int minDigits, bool plusSign)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return (exponent < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

std::string Scientific(Decimal d, int decimals, char letter, int minExponentDigits)
{
    // One digit stands before the point, so decimals + 1 significant digits are kept: 1234.5 with
    // two decimals keeps 123 and gives 1.23E+003.
    RoundDigits(d, decimals + 1);
    std::string digits = d.digits.empty() ? "0" : d.digits;
    int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    std::string out = Sign(d) + digits.substr(0, 1);
    std::string fraction = digits.substr(1);
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (decimals > 0)
        out += "." + fraction;
    return out + letter + ExponentText(exponent, minExponentDigits, true);
}

// A precision of zero or less means none: the digits stay unrounded. Unlike Fixed, it does not pad
// the fraction with zeros.
std::string General(Decimal d, int precision, char letter)
{
    if (precision > 0)
        RoundDigits(d, precision);
    if (d.digits.empty())
        return "0";
    // Without a precision, plain notation holds up to 15 places before the point, or more if the
    // value has more digits: the double 1e14 is written out, 1e15 becomes 1E+15.
    int significant = precision > 0 ? precision : std::max(static_cast<int>(d.digits.size()), 15);
    int exponent = d.exponent - 1;
    // Without a precision an integer is written out whole, round or not.
    const bool whole = d.isInteger && precision <= 0;
    // At the small end 0.00001 has exponent -5 and stays plain, while 0.000001 becomes 1E-06.
    if (!whole && (exponent >= significant || exponent < -5)) {
        std::string out = Sign(d) + d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        return out + (letter == 'g' ? 'e' : 'E') + ExponentText(exponent, 2, true);
    }
    std::string integer = IntegerPart(d);
    std::string fraction = FractionPart(d);
    return Sign(d) + (integer.empty() ? "0" : integer) + (fraction.empty() ? "" : "." + fraction);
}

// The parsed layout of a custom format. For "#,##0.##" minInteger is 1, minFraction 0, maxFraction
// 2 and group is true.
struct Custom {
    std::string prefix;
    std::string suffix;
    int minInteger = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool group = false;
    bool percent = false;
};

// Reads literal text (quotes, backslash escapes) up to the next placeholder.
std::size_t ReadLiteral(std::string_view format, std::size_t i, std::string& out, bool& percent)
{
    while (i < format.size()) {
        char c = format[i];
        if (c == '0' || c == '#' || c == '.' || c == ',')
            break;
        // An escaped character is copied before the other tests see it, so an escaped percent sign
        // does not scale the value. Quoted text below is likewise exempt.
        if (c == '\\' && i + 1 < format.size()) {
            out.push_back(format[i + 1]);
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos)
                throw std::invalid_argument("unterminated quote in number format");
            out.append(format.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (c == ';')
            throw std::invalid_argument("number format sections are not supported");
        if (c == '%')
            percent = true;
        out.push_back(c);
        ++i;
    }
    return i;
}

// Expects a literal, one run of placeholders and another literal. Whatever remains after the
// second literal is a further placeholder and is rejected.
Custom ParseCustom(std::string_view format)
{
    Custom custom;
    std::size_t i = ReadLiteral(format, 0, custom.prefix, custom.percent);
    bool inFraction = false;
    bool seenDigit = false;
    for (; i < format.size(); ++i) {
        char c = format[i];
        if (c == '0' || c == '#') {
            if (inFraction) {
                ++custom.maxFraction;
                // A 0 makes its own position and all before it mandatory: "0.0#0" always shows
                // three decimals.
                if (c == '0')
                    custom.minFraction = custom.maxFraction;
            } else if (c == '0' || custom.minInteger > 0) {
                ++custom.minInteger;
            }
            seenDigit = true;
        } else if (c == '.') {
            if (inFraction)
                throw std::invalid_argument("two decimal points in number format");
            inFraction = true;
        } else if (c == ',') {
            // A comma groups only after a digit placeholder and before the point; elsewhere among
            // the placeholders it is ignored.
            if (!inFraction && seenDigit)
                custom.group = true;
        } else {
            break;
        }
    }
    i = ReadLiteral(format, i, custom.suffix, custom.percent);
    if (i != format.size())
        throw std::invalid_argument("literal text between number placeholders is not supported");
    return custom;
}

std::string FormatCustom(Decimal d, std::string_view format)
{
    Custom custom = ParseCustom(format);
    // Multiplies by 100 before rounding. Zero is left out because its exponent must stay 0, or
    // IntegerPart would return 00.
    if (custom.percent && !d.digits.empty())
        d.exponent += 2;
    RoundToFraction(d, custom.maxFraction);
    // Without a 0 placeholder before the point this may stay empty: 0.5 in "#.##" gives .5.
    std::string integer = IntegerPart(d);
    if (static_cast<int>(integer.size()) < custom.minInteger)
        integer.insert(0, static_cast<std::size_t>(custom.minInteger) - integer.size(), '0');
    std::string fraction = FractionPart(d);
    if (static_cast<int>(fraction.size()) < custom.minFraction)
        fraction.resize(static_cast<std::size_t>(custom.minFraction), '0');
    // The minus sign goes ahead of the literal prefix.
    std::string out = Sign(d) + custom.prefix + (custom.group ? Group(integer) : integer);
    if (!fraction.empty())
        out += "." + fraction;
    return out + custom.suffix;
}

std::string FormatDecimal(const Decimal& d, std::string_view format)
{
    if (format.empty())
        return General(d, 0, 'G');
    char letter = format[0];
    std::string_view rest = format.substr(1);
    // Standard means one letter and at most two digits; anything else, such as "0.00", is read as
    // a custom format.
    bool standard = ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && rest.size() <= 2
                    && rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard)
        return FormatCustom(d, format);
    // -1 marks a missing precision, to tell "F" (two decimals) from "F0" (none).
    int precision = rest.empty() ? -1 : std::atoi(std::string(rest).c_str());
    switch (letter) {
    case 'F':
    case 'f': return Fixed(d, precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n': return Fixed(d, precision < 0 ? 2 : precision, true);
    case 'G':
    case 'g':
    case 'R':
    case 'r': return General(d, letter == 'R' || letter == 'r' ? 0 : std::max(precision, 0), letter);
    case 'E':
    case 'e': return Scientific(d, precision < 0 ? 6 : precision, letter, 3);
    case 'P':
    case 'p': {
        Decimal scaled = d;
        if (!scaled.digits.empty())
            scaled.exponent += 2;
        return Fixed(scaled, precision < 0 ? 2 : precision, true) + " %";
    }
    case 'D':
    case 'd': {
        if (!d.isInteger)
            throw std::invalid_argument("format D is for integers only");
        std::string digits = IntegerPart(d);
        if (digits.empty())
            digits = "0";
        // The width counts digits without the sign: -5 in "D3" gives -005.
        if (static_cast<int>(digits.size()) < precision)
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        return Sign(d) + digits;
    }
    default: throw std::invalid_argument("unknown number format \"" + std::string(format) + "\"");
    }
}

template <typename T>
std::string FormatFloating(T value, std::string_view format)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return FormatDecimal(FromFloating(value), format);
}

// Checked ahead of FormatDecimal by the integer overloads only; a floating-point value with X ends
// in its unknown format exception.
bool IsHexFormat(std::string_view format)
{
    return !format.empty() && (format[0] == 'X' || format[0] == 'x') && format.size() <= 3
           && format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// Pads with zeros to the requested width and never cuts: 10 in "X4" gives 000A, in "x" a.
std::string Hexadecimal(std::uint64_t bits, std::string_view format)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, result.ptr);
    if (format[0] == 'X')
        for (char& c : digits)
            c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    std::size_t width
        = format.size() > 1 ? static_cast<std::size_t>(std::atoi(std::string(format.substr(1)).c_str())) : 0;
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

} // namespace

std::string Format(double value, std::string_view format) { return FormatFloating(value, format); }

// Stays in float so the shortest digits are those of a float: 0.1f gives 0.1, where widening first
// would give 0.10000000149011612.
std::string Format(float value, std::string_view format) { return FormatFloating(value, format); }

std::string Format(std::int64_t value, std::string_view format)
{
    // So -1 in "X" gives FFFFFFFF, while a value below INT32_MIN gives all sixteen digits.
    if (IsHexFormat(format))
        // 32-bit two's complement for a negative that fits an int, as for an int.
        return Hexadecimal(value < 0 && value >= INT32_MIN ? static_cast<std::uint32_t>(value)
                                                           : static_cast<std::uint64_t>(value),
                           format);
    return FormatDecimal(FromInteger(value), format);
}

std::string Format(std::uint64_t value, std::string_view format)
{
    if (IsHexFormat(format))
        return Hexadecimal(value, format);
    return FormatDecimal(FromMagnitude(false, value), format);
}

} // namespace Engine::NumberFormat
