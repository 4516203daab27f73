/*
 * Turns HTML colour text into a Color, by hex digits when it starts with '#' and by a table of
 * names otherwise. TryParse reports failure as an empty optional, while Parse builds on it and
 * substitutes the fallback after logging a warning.
 */
#include "Core/HtmlColor.h"

#include "Core/HexDigit.h"
#include "Core/Log.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

namespace {

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Names must be lower case, because TryParse lowers its text before comparing.
constexpr std::array<std::pair<std::string_view, Color>, 23> NAMED{{
    {"red", Rgb(255, 0, 0)},        {"cyan", Rgb(0, 255, 255)},     {"blue", Rgb(0, 0, 255)},
    {"darkblue", Rgb(0, 0, 160)},   {"lightblue", Rgb(173, 216, 230)}, {"purple", Rgb(128, 0, 128)},
    {"yellow", Rgb(255, 255, 0)},   {"lime", Rgb(0, 255, 0)},       {"fuchsia", Rgb(255, 0, 255)},
    {"white", Rgb(255, 255, 255)},  {"silver", Rgb(192, 192, 192)}, {"grey", Rgb(128, 128, 128)},
    {"gray", Rgb(128, 128, 128)},   {"black", Rgb(0, 0, 0)},        {"orange", Rgb(255, 165, 0)},
    {"brown", Rgb(165, 42, 42)},    {"maroon", Rgb(128, 0, 0)},     {"green", Rgb(0, 128, 0)},
    {"olive", Rgb(128, 128, 0)},    {"navy", Rgb(0, 0, 128)},       {"teal", Rgb(0, 128, 128)},
    {"aqua", Rgb(0, 255, 255)},     {"magenta", Rgb(255, 0, 255)},
}};

// Expects the digits without their '#'. A lone "#" arrives here empty and is refused by the length
// check.
std::optional<Color> ParseHex(std::string_view digits)
{
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    const bool shortForm = n <= 4;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts at 1 and is overwritten only when a fourth channel is given, by 4 or 8 digits.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * width < n; ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(digits[i * width + k]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats the digit: in "#F80" the 8 becomes 136, which is 0x88.
        if (shortForm)
            value *= 17; // "#F" is "#FF"
        channels[i] = value / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> HtmlColor::TryParse(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text.front() == '#')
        return ParseHex(text.substr(1));
    std::string lower(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which non-ASCII bytes can be where char is signed.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, color] : NAMED)
        if (name == lower)
            return color;
    return std::nullopt;
}

Color HtmlColor::Parse(std::string_view text)
{
    if (auto color = TryParse(text))
        return *color;
    Log::Warning("Not an HTML colour: \"" + std::string(text) + "\"; white is used");
    return FALLBACK;
}

} // namespace Engine
