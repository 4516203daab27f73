#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// Sets a line of text with SDL2_ttf into a texture: white ink, coverage in
// alpha, so a tint gives it any colour. A font is opened once per size and
// kept while that size is among the last ones used.
class TextRasterizer {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int MAX_PIXEL_HEIGHT = 512;
    // Sizes kept open at once. A scale being tweened (a window shown, a
    // label pulsed) passes through a size a frame, and each open size holds
    // a file and some 300 KB of the font library's: kept for good, a long
    // session's shows would gather hundreds. A screen at rest uses far fewer,
    // and reopening an evicted size costs a few hundredths of a millisecond.
    static constexpr std::size_t FONTS_KEPT = 32;

    explicit TextRasterizer(std::string fontPath = DEFAULT_FONT);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    void SetFontPath(std::string fontPath);
    // Null for empty text, for a line wider than a texture's longest side,
    // or when the font cannot be opened (logged once).
    std::shared_ptr<Texture2D> Rasterize(const std::string& text, int pixelHeight);
    // Pixel width of the text as Rasterize would set it; 0 when it cannot be set.
    int MeasureWidth(const std::string& text, int pixelHeight);
    // Distance between baselines of consecutive lines.
    int LineSkip(int pixelHeight);
    const std::string& FontPath() const { return _fontPath; }
    // Bytes of text handed to the font library so far, measured or set: the
    // work a layout costs.
    std::size_t LaidOutBytes() const { return _laidOutBytes; }
    // The sizes open now.
    std::size_t FontsOpen() const { return _fonts.size(); }

private:
    struct Font;
    Font* Open(int pixelHeight);

    std::string _fontPath;
    std::map<int, std::unique_ptr<Font>> _fonts;
    std::uint64_t _uses = 0; // stamps each font's last use
    bool _failed = false;
    std::size_t _laidOutBytes = 0;
};

} // namespace Engine
