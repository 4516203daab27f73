/*
 * Turns a float into locale-independent text, letting the exponent of its shortest scientific form
 * choose between plain and scientific notation.
 */
#include "Engines/Match3Core/Utils/M3Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Norvellan::Match3Core {

std::string M3Format::Float(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f)
        return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    (void)ec;
    std::string text(buffer, end);
    const auto ePos = text.find('e');
    // atoi accepts the sign and leading zeros: "1.5e-04" gives -4 and is rewritten as 0.00015,
    // while "1.5e-05" gives -5 and stays scientific.
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    if (exponent > -5 && exponent < 15) {
        auto [fixedEnd, fixedEc] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
        (void)fixedEc;
        return std::string(buffer, fixedEnd);
    }
    text[ePos] = 'E';
    return text;
}

} // namespace Norvellan::Match3Core
