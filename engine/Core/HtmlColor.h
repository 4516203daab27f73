#pragma once

#include "Core/Color.h"

#include <optional>
#include <string_view>

namespace Engine {

// HTML colour notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in
// either case; alpha 1 when left out) or one of the colour names red, cyan,
// blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
// grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua and
// magenta (letter case ignored).
class HtmlColor {
public:
    // What a text that is not such a colour gives: opaque white, so a
    // misconfigured colour leaves a tinted element as it is drawn.
    static constexpr Color FALLBACK = Color::White();

    static std::optional<Color> TryParse(std::string_view text);
    // The colour, or FALLBACK with a warning line naming the text.
    static Color Parse(std::string_view text);
};

} // namespace Engine
