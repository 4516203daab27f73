#pragma once

#include "Core/Color.h"
#include "Ui/Graphic.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D;

enum class ETextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Text inside its rectangle, set with SDL2_ttf at the screen's pixel size:
// lines break at "\n" and, when wrapping, between words that would pass the
// rectangle's width. With rich text, <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=NAME> ... </color> colour a span; the graphic's alpha still applies.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Line height in canvas units.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    ETextAnchor Alignment() const { return _alignment; }
    void SetAlignment(ETextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool RichText() const { return _richText; }
    void SetRichText(bool richText) { _richText = richText; }
    // A text that does not wrap and is wider than its rectangle, or wraps to
    // more lines than its rectangle's height holds, is set at the largest size
    // down to this one (canvas units) at which it fits; 0 never shrinks it. A
    // title whose words vary (a quest's, a translation) stays on its ribbon;
    // a wrapping text still too long at this size shows the first lines that
    // fit, so a long name cannot spill over what lies below its box.
    int MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(int size) { _minFontSize = size; }

    struct Span {
        std::string text;
        std::optional<Color> color; // none: the graphic's colour
    };
    // The text split into spans by its colour tags; a malformed tag is text.
    static std::vector<Span> ParseRichText(std::string_view text);

    // Lines as last set (the text broken for the rectangle), for callers
    // that size things to the text.
    std::size_t LineCount() const { return _laid.lines.size(); }
    float PreferredWidth() const; // screen pixels of the widest line
    int PixelHeight() const { return _laid.pixels; } // the size as last set, -1 before

    void Collect(const UiDrawContext& context, DrawCommandList& out) override;

private:
    struct Piece {
        std::shared_ptr<Texture2D> ink;
        float x = 0.0f;
        std::optional<Color> color;
    };
    struct Line {
        float width = 0.0f;
        std::vector<Piece> pieces;
    };
    // The lines at one pixel size, broken at another (the size at rest), and
    // the rectangle widths at rest they hold for: from fits up to below
    // breaks, where a wrapped line takes a word more.
    struct Laid {
        int pixels = -1;
        int breakPixels = -1;
        float fits = 0.0f;
        float breaks = 0.0f;
        int lineSkip = 0;
        std::vector<Line> lines;
        bool Serves(int pixelHeight, int breakPixelHeight, float breakWidth) const
        {
            return pixels == pixelHeight && breakPixels == breakPixelHeight && breakWidth >= fits
                   && breakWidth < breaks;
        }
    };
    // A text whose scale is tweened back and forth comes back to the sizes it
    // was set at: this many earlier layouts are kept, the oldest going first.
    static constexpr std::size_t LAYOUTS_KEPT = 12;

    struct Run {
        std::string text;
        std::size_t span;
    };
    // The text's spans and its lines as runs of one span's words, broken at
    // "\n" and, when wrapping, past maxWidth; with the widths the breaks hold for.
    struct RunLines {
        std::vector<Span> spans;
        std::vector<std::vector<Run>> lines;
        float fits = -std::numeric_limits<float>::infinity();
        float breaks = std::numeric_limits<float>::infinity();
    };
    RunLines SplitLines(TextRasterizer& rasterizer, int pixelHeight, float maxWidth) const;
    // Run r of a line as its piece shows it.
    static std::string PieceText(const std::vector<Run>& runs, std::size_t r);
    // Set at pixelHeight, its lines broken as they break at breakPixels within breakWidth.
    void Layout(TextRasterizer& rasterizer, int pixelHeight, int breakPixels, float breakWidth);
    // The pixel size a shrinking text is set at, for the size asked and the width.
    int FittingPixels(TextRasterizer& rasterizer, int asked, int least, float width);
    // The pixel size at rest a shrinking wrapped text is broken at, for the
    // size asked and the least (at rest) and its rectangle at rest.
    int FittingLinesPixels(TextRasterizer& rasterizer, int asked, int least, float width, float height);
    float WidestLine(TextRasterizer& rasterizer, int pixelHeight) const;

    std::string _text;
    int _fontSize = 32;
    ETextAnchor _alignment = ETextAnchor::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
    int _minFontSize = 0;
    // What a fitting size was sought for: the size asked, the least, the
    // width and (a wrapped text's) the height; asked -1 for none yet.
    struct FitFor {
        int asked = -1;
        int least = 0;
        float width = 0.0f;
        float height = 0.0f;
        bool operator==(const FitFor&) const = default;
    };
    // The last fitting size found, and what for.
    FitFor _fitFor;
    int _fitPixels = 0;
    // What the layouts were set for.
    std::string _laidText;
    bool _laidRich = false;
    bool _laidWrap = false;
    std::string _laidFont;
    Laid _laid; // drawn
    std::vector<Laid> _earlier;
};

} // namespace Engine
