/*
 * Draws a simple shape with an optional text label into a new texture. Draw asks ShapeTest for an
 * inside test in unit coordinates, so one formula serves all picture sizes and stretches with the
 * width and height. It samples that test several times per pixel for soft edges, then fits the
 * label to the width and blends it on top in black or white.
 */
#include "Assets/PlaceholderArt.h"

#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace Engine {

namespace {
// Per axis, so a pixel takes 4 x 4 = 16 samples.
constexpr int SAMPLES = 4;

// Inside test in the unit square (0..1, y down) for each shape.
std::function<bool(float, float)> ShapeTest(std::string_view shape)
{
    const float m = 0.06f; // margin
    auto box = [m](float x, float y) { return x >= m && x <= 1.0f - m && y >= m && y <= 1.0f - m; };
    if (shape == "square")
        return box;
    // Edge to edge, for art that must cover what it is fitted to (backgrounds).
    if (shape == "fill")
        return [](float, float) { return true; };
    if (shape == "rounded")
        return [m](float x, float y) {
            // The point is clamped to the box the corner centres span, then must lie within r of
            // the result. Near a corner, (0.1, 0.1) clamps to (0.24, 0.24) and its squared
            // distance 0.0392 exceeds 0.0324: outside.
            const float r = 0.18f;
            const float cx = std::clamp(x, m + r, 1.0f - m - r);
            const float cy = std::clamp(y, m + r, 1.0f - m - r);
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        };
    if (shape == "circle")
        return [m](float x, float y) { return (x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f) <= (0.5f - m) * (0.5f - m); };
    if (shape == "ring")
        return [m](float x, float y) {
            // Squared distances spare the root; the ring runs from radius 0.30 to 0.44.
            const float d = (x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f);
            return d <= (0.5f - m) * (0.5f - m) && d >= (0.36f - m) * (0.36f - m);
        };
    if (shape == "diamond")
        return [m](float x, float y) { return std::abs(x - 0.5f) + std::abs(y - 0.5f) <= 0.5f - m; };
    if (shape == "frame")
        return [m, box](float x, float y) {
            // Width of the band: the box less its inside from 0.16 to 0.84.
            const float t = 0.1f;
            return box(x, y) && !(x > m + t && x < 1.0f - m - t && y > m + t && y < 1.0f - m - t);
        };
    if (shape == "hline")
        return [m](float x, float y) { return x >= m && x <= 1.0f - m && std::abs(y - 0.5f) <= 0.14f; };
    if (shape == "vline")
        return [m](float x, float y) { return y >= m && y <= 1.0f - m && std::abs(x - 0.5f) <= 0.14f; };
    if (shape == "cross")
        return [m](float x, float y) {
            return (x >= m && x <= 1.0f - m && std::abs(y - 0.5f) <= 0.12f)
                || (y >= m && y <= 1.0f - m && std::abs(x - 0.5f) <= 0.12f);
        };
    if (shape == "star")
        return [m](float x, float y) {
            const float dx = x - 0.5f, dy = y - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // The cosine peaks five times per turn, which makes five points: the edge lies at 0.44
            // on a tip and about 0.106 in between.
            const float edge = (0.5f - m) * (0.62f + 0.38f * std::cos(5.0f * a));
            return r <= edge;
        };
    if (shape == "none")
        return [](float, float) { return false; };
    // An empty function marks an unknown name; Draw turns it into an exception.
    return nullptr;
}

bool IsDark(Color c)
{
    // Weighted brightness, alpha ignored. Pure red gives 0.299 and is dark, pure green 0.587 and
    // is not.
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 0.55f;
}
} // namespace

bool PlaceholderArt::IsShape(std::string_view shape)
{
    // This looks in SHAPES while Draw goes by ShapeTest, so a new shape has to be added to both.
    return std::find(std::begin(SHAPES), std::end(SHAPES), shape) != std::end(SHAPES);
}

std::shared_ptr<Texture2D> PlaceholderArt::Draw(const PlaceholderRequest& request)
{
    const auto inside = ShapeTest(request.shape);
    if (!inside)
        throw std::invalid_argument("unknown placeholder shape \"" + request.shape + "\"");
    auto texture = std::make_shared<Texture2D>(request.name, request.width, request.height);
    for (int y = 0; y < request.height; ++y) {
        for (int x = 0; x < request.width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx)
                    hits += inside((x + (sx + 0.5f) / SAMPLES) / request.width, (y + (sy + 0.5f) / SAMPLES) / request.height);
            if (hits > 0) {
                Color c = request.color;
                // Coverage scales the alpha: 8 hits of 16 give half the requested opacity.
                c.a *= static_cast<float>(hits) / (SAMPLES * SAMPLES);
                texture->BlendPixel(x, y, c);
            }
        }
    }
    if (request.label.empty())
        return texture;
    int pixels = std::max(8, request.height / 5);
    std::shared_ptr<Texture2D> ink = _text.Rasterize(request.label, pixels);
    // The label may take 86 percent of the width. Size shrinks in proportion: at width 100, 20
    // pixels giving ink 172 wide becomes 10. Each pass lowers the size, down to 8 at the least, so
    // the loop ends.
    while (ink && ink->Width() > request.width * 86 / 100 && pixels > 8) {
        pixels = std::max(8, pixels * request.width * 86 / 100 / ink->Width());
        ink = _text.Rasterize(request.label, pixels);
        if (pixels == 8)
            break;
    }
    // Without rasterized text the bare shape is still returned.
    if (!ink)
        return texture;
    // "none" draws no shape behind the text, so its colour has no say and the ink is black.
    const Color inkColor = request.shape == "none" || !IsDark(request.color) ? Color::Black() : Color::White();
    const int left = (request.width - ink->Width()) / 2;
    // A bottom label keeps a gap of a twentieth of the height: 5 pixels at 100.
    const int top = request.labelAtBottom ? request.height - ink->Height() - request.height / 20 : (request.height - ink->Height()) / 2;
    for (int y = 0; y < ink->Height(); ++y)
        for (int x = 0; x < ink->Width(); ++x)
            if (const auto a = ink->GetPixel(x, y).a; a > 0)
                texture->BlendPixel(left + x, top + y, {inkColor.r, inkColor.g, inkColor.b, a / 255.0f});
    return texture;
}

} // namespace Engine
