#pragma once

#include "Core/Color.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture2D;
class TextRasterizer;

// What a placeholder sprite shows: a flat shape in one colour on a
// transparent ground, with its label set across it.
struct PlaceholderRequest {
    std::string name;
    std::string shape = "square"; // one of PlaceholderArt::SHAPES
    Color color = Color::White();
    std::string label;
    int width = 128;
    int height = 128;
    bool labelAtBottom = false;
};

// Draws stand-in art until the real art exists: flat shapes, anti-aliased by
// 4x4 sampling, so the same request always gives the same pixels.
class PlaceholderArt {
public:
    static constexpr const char* SHAPES[] = {"square", "rounded", "circle", "diamond", "frame", "ring", "hline",
        "vline", "cross", "star", "fill", "none"};
    static bool IsShape(std::string_view shape);

    explicit PlaceholderArt(TextRasterizer& text) : _text(text) {}

    // Throws std::invalid_argument for an unknown shape or a bad size.
    std::shared_ptr<Texture2D> Draw(const PlaceholderRequest& request);

private:
    TextRasterizer& _text;
};

} // namespace Engine
