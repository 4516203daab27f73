#include "Ui/Text.h"

#include "Core/Utf8.h"
#include "Render/DrawCommand.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
std::optional<Color> ParseColor(std::string_view value)
{
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named NAMED[] = {{"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const Named& n : NAMED)
        if (n.name == value)
            return n.color;
    if (value.size() != 7 && value.size() != 9)
        return std::nullopt;
    if (value[0] != '#')
        return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, k = 0; i < value.size(); i += 2, ++k) {
        int byte = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = value[j];
            const int digit = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f'             ? c - 'a' + 10
                : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                                   : -1;
            if (digit < 0)
                return std::nullopt;
            byte = byte * 16 + digit;
        }
        channels[k] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

float HorizontalFraction(ETextAnchor a)
{
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}

float VerticalFraction(ETextAnchor a)
{
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; // 0 top, 1 bottom
}
} // namespace

std::vector<Text::Span> Text::ParseRichText(std::string_view text)
{
    std::vector<Span> spans;
    std::vector<Color> stack;
    std::string current;
    auto flush = [&] {
        if (!current.empty())
            spans.push_back({std::move(current), stack.empty() ? std::nullopt : std::optional<Color>(stack.back())});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                if (const auto color = ParseColor(text.substr(i + 7, close - i - 7))) {
                    flush();
                    stack.push_back(*color);
                    i = close + 1;
                    continue;
                }
            }
        } else if (text.compare(i, 8, "</color>") == 0 && !stack.empty()) {
            flush();
            stack.pop_back();
            i += 8;
            continue;
        }
        current += text[i++];
    }
    flush();
    return spans;
}

float Text::PreferredWidth() const
{
    float width = 0.0f;
    for (const Line& line : _laid.lines)
        width = std::max(width, line.width);
    return width;
}

Text::RunLines Text::SplitLines(TextRasterizer& rasterizer, int pixelHeight, float maxWidth) const
{
    RunLines split;
    split.spans = _richText ? ParseRichText(_text) : std::vector<Span>{{_text, std::nullopt}};

    // Words (with their following spaces) in order, each with its span.
    struct Word {
        std::string text;
        std::size_t span;
        bool breakAfter;
    };
    std::vector<Word> words;
    for (std::size_t s = 0; s < split.spans.size(); ++s) {
        std::string current;
        for (const char c : split.spans[s].text) {
            if (c == '\n') {
                words.push_back({std::move(current), s, true});
                current.clear();
                continue;
            }
            if (c != ' ' && !current.empty() && current.back() == ' ') {
                words.push_back({std::move(current), s, false});
                current.clear();
            }
            current += c;
        }
        if (!current.empty())
            words.push_back({std::move(current), s, false});
    }

    // Lines as runs of words; a run of one span's words becomes one piece.
    // Only a wrapping text measures its words, to choose where lines break.
    std::vector<std::vector<Run>>& lines = split.lines;
    lines.emplace_back();
    const auto place = [&lines](const std::string& text, std::size_t span) {
        std::vector<Run>& line = lines.back();
        if (!line.empty() && line.back().span == span)
            line.back().text += text;
        else
            line.push_back({text, span});
    };
    const auto measure
        = [&](const std::string& text) { return static_cast<float>(rasterizer.MeasureWidth(text, pixelHeight)); };
    float lineWidth = 0.0f;
    for (const Word& word : words) {
        if (!word.text.empty()) {
            if (_wrap) {
                std::string rest = word.text;
                std::string trimmed = rest.substr(0, rest.find_last_not_of(' ') + 1);
                float w = measure(trimmed);
                // Each choice holds for the widths on the same side of what it needed.
                if (!lines.back().empty()) {
                    const float needed = lineWidth + w;
                    if (needed > maxWidth) {
                        split.breaks = std::min(split.breaks, needed);
                        lines.emplace_back();
                        lineWidth = 0.0f;
                    } else {
                        split.fits = std::max(split.fits, needed);
                    }
                }
                // Alone on its line, a word wider than the line breaks
                // between its characters (one at least on each line)
                // instead of running out of the rectangle. The word's
                // characters from `at` on are still to place.
                std::size_t at = 0;
                while (lines.back().empty() && at < trimmed.size()) {
                    if (w <= maxWidth) {
                        split.fits = std::max(split.fits, w);
                        break;
                    }
                    split.breaks = std::min(split.breaks, w);
                    std::size_t length = 1;
                    DecodeUtf8(trimmed, at, length);
                    std::size_t cut = at + length;
                    while (cut < trimmed.size()) {
                        DecodeUtf8(trimmed, cut, length);
                        const float longer = measure(trimmed.substr(at, cut + length - at));
                        if (longer > maxWidth) {
                            split.breaks = std::min(split.breaks, longer);
                            break;
                        }
                        split.fits = std::max(split.fits, longer);
                        cut += length;
                    }
                    if (cut >= trimmed.size())
                        break; // one character wider than the line stays whole
                    place(trimmed.substr(at, cut - at), word.span);
                    lines.emplace_back();
                    // Only whether the rest fits a line is asked of its width,
                    // and a part of it four lines long that does not fit
                    // answers: a word of thousands of letters is not measured
                    // whole again for each line it fills.
                    const std::size_t lineBytes = cut - at;
                    at = cut;
                    std::size_t end = at;
                    while (end < trimmed.size() && end - at < 4 * lineBytes) {
                        DecodeUtf8(trimmed, end, length);
                        end += length;
                    }
                    w = measure(trimmed.substr(at, end - at));
                    if (w <= maxWidth && end < trimmed.size())
                        w = measure(trimmed.substr(at));
                }
                rest.erase(0, at);
                lineWidth += measure(rest);
                place(rest, word.span);
            } else {
                place(word.text, word.span);
            }
        }
        if (word.breakAfter) {
            lines.emplace_back();
            lineWidth = 0.0f;
        }
    }
    return split;
}

std::string Text::PieceText(const std::vector<Run>& runs, std::size_t r)
{
    std::string text = runs[r].text;
    // A line ends at its last word, not at the spaces after it.
    if (r + 1 == runs.size())
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
    return text;
}

void Text::Layout(TextRasterizer& rasterizer, int pixelHeight, int breakPixels, float breakWidth)
{
    const RunLines split = SplitLines(rasterizer, breakPixels, breakWidth);
    _laid.pixels = pixelHeight;
    _laid.breakPixels = breakPixels;
    _laid.fits = split.fits;
    _laid.breaks = split.breaks;
    _laid.lines.clear();
    _laid.lineSkip = rasterizer.LineSkip(pixelHeight);
    for (const std::vector<Run>& runs : split.lines) {
        Line& line = _laid.lines.emplace_back();
        float x = 0.0f;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::string text = PieceText(runs, r);
            const float w = static_cast<float>(rasterizer.MeasureWidth(text, pixelHeight));
            if (auto ink = rasterizer.Rasterize(text, pixelHeight))
                line.pieces.push_back({std::move(ink), x, split.spans[runs[r].span].color});
            x += w;
        }
        line.width = x;
    }
}

float Text::WidestLine(TextRasterizer& rasterizer, int pixelHeight) const
{
    // The widths Layout gives its lines, without setting their inks.
    const RunLines split = SplitLines(rasterizer, pixelHeight, std::numeric_limits<float>::infinity());
    float widest = 0.0f;
    for (const std::vector<Run>& runs : split.lines) {
        float width = 0.0f;
        for (std::size_t r = 0; r < runs.size(); ++r)
            width += static_cast<float>(rasterizer.MeasureWidth(PieceText(runs, r), pixelHeight));
        widest = std::max(widest, width);
    }
    return widest;
}

int Text::FittingPixels(TextRasterizer& rasterizer, int asked, int least, float width)
{
    const FitFor fitFor{asked, least, width, 0.0f};
    if (fitFor == _fitFor)
        return _fitPixels;
    _fitFor = fitFor;
    _fitPixels = asked;
    const float natural = WidestLine(rasterizer, asked);
    if (natural <= width || asked <= least)
        return _fitPixels;
    // Widths grow about as the size does: start from the proportional size
    // and step down while hinting still leaves it too wide.
    int pixels = std::clamp(static_cast<int>(static_cast<float>(asked) * width / natural), least, asked - 1);
    while (pixels > least && WidestLine(rasterizer, pixels) > width)
        --pixels;
    _fitPixels = pixels;
    return _fitPixels;
}

int Text::FittingLinesPixels(TextRasterizer& rasterizer, int asked, int least, float width, float height)
{
    const FitFor fitFor{asked, least, width, height};
    if (fitFor == _fitFor)
        return _fitPixels;
    _fitFor = fitFor;
    const auto fits = [&](int pixels) {
        const std::size_t lines = SplitLines(rasterizer, pixels, width).lines.size();
        return static_cast<float>(lines) * static_cast<float>(rasterizer.LineSkip(pixels)) <= height;
    };
    _fitPixels = asked;
    if (asked <= least || fits(asked))
        return _fitPixels;
    // Fewer lines fit as the size grows: the largest size that fits, by halves.
    int low = least; // fits, or is the least there is
    int high = asked; // does not fit
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    _fitPixels = low;
    return _fitPixels;
}

void Text::Collect(const UiDrawContext& context, DrawCommandList& out)
{
    if (!context.text || _text.empty())
        return;
    Vector2 corners[4];
    ScreenCorners(context, corners);
    const Vector2 tl = corners[0];
    const Vector2 br = corners[2];
    const Vector3 lossy = GetTransform().LossyScale();
    const float scale = lossy.y;
    const auto toPixels = [scale](int size) {
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale)), 1,
            TextRasterizer::MAX_PIXEL_HEIGHT);
    };
    int pixels = toPixels(_fontSize);
    const float width = br.x - tl.x;
    // Lines break as they do at rest, at the canvas's scale: measured at the
    // whole-pixel size of a scale being tweened, words would jump between
    // lines from frame to frame. At rest that is the size drawn, so the lines
    // fit the rectangle.
    const Canvas* canvas = GetCanvas();
    const float restScale = canvas ? canvas->ScaleFactor() : 1.0f;
    const auto toRestPixels = [restScale](int size) {
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * restScale)), 1,
                          TextRasterizer::MAX_PIXEL_HEIGHT);
    };
    int breakPixels = toRestPixels(_fontSize);
    // Brought back to rest through a tweened scale, a size picks up rounding
    // noise: a box exactly some lines high would keep one line fewer on some
    // frames and the fit be sought anew on each. Kept to 1/64 pixel it holds.
    const auto atRest = [restScale](float size, float lossyAxis) {
        return lossyAxis > 0.0f ? std::round(size * restScale / lossyAxis * 64.0f) / 64.0f : size;
    };
    const float breakWidth = atRest(width, lossy.x);
    const float restHeight = atRest(br.y - tl.y, lossy.y);
    if (_text != _laidText || _richText != _laidRich || _wrap != _laidWrap
        || context.text->FontPath() != _laidFont) {
        _laid = {};
        _earlier.clear();
        _fitFor = {};
        _laidText = _text;
        _laidRich = _richText;
        _laidWrap = _wrap;
        _laidFont = context.text->FontPath();
    }
    // Lines kept to the rectangle's height, counted at rest so a tweened
    // scale does not change how many show.
    std::size_t keptLines = std::numeric_limits<std::size_t>::max();
    if (_minFontSize > 0 && !_wrap) {
        pixels = FittingPixels(*context.text, pixels, std::min(toPixels(_minFontSize), pixels), width);
    } else if (_minFontSize > 0) {
        const int fitted = FittingLinesPixels(
            *context.text, breakPixels, std::min(toRestPixels(_minFontSize), breakPixels), breakWidth, restHeight);
        if (fitted != breakPixels && restScale > 0.0f) {
            pixels = std::clamp(static_cast<int>(std::lround(static_cast<float>(fitted) * scale / restScale)), 1,
                                TextRasterizer::MAX_PIXEL_HEIGHT);
            breakPixels = fitted;
        }
        const float skip = static_cast<float>(std::max(1, context.text->LineSkip(breakPixels)));
        keptLines = static_cast<std::size_t>(std::max(1.0f, std::floor(restHeight / skip)));
    }
    if (!_laid.Serves(pixels, breakPixels, breakWidth)) {
        const auto earlier = std::find_if(_earlier.begin(), _earlier.end(), [&](const Laid& laid) {
            return laid.Serves(pixels, breakPixels, breakWidth);
        });
        Laid found;
        if (earlier != _earlier.end()) {
            found = std::move(*earlier);
            _earlier.erase(earlier);
        }
        if (_laid.pixels >= 0) {
            if (_earlier.size() == LAYOUTS_KEPT)
                _earlier.erase(_earlier.begin());
            _earlier.push_back(std::move(_laid));
        }
        if (found.pixels >= 0)
            _laid = std::move(found);
        else
            Layout(*context.text, pixels, breakPixels, breakWidth);
    }
    const Color base = DrawColor();
    if (base.a <= 0.0f)
        return;
    const std::size_t shown = std::min(keptLines, _laid.lines.size());
    const float total = static_cast<float>(_laid.lineSkip) * static_cast<float>(shown);
    float y = tl.y + (br.y - tl.y - total) * VerticalFraction(_alignment);
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = _laid.lines[l];
        const float x0 = tl.x + (width - line.width) * HorizontalFraction(_alignment);
        for (const Piece& piece : line.pieces) {
            const Color color =
                piece.color ? Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * base.a} : base;
            // Whole pixels keep the glyphs sharp.
            const Vector2 topLeft{std::round(x0 + piece.x), std::round(y)};
            const Vector2 size{static_cast<float>(piece.ink->Width()), static_cast<float>(piece.ink->Height())};
            AddQuad(out, piece.ink, {0, 0, piece.ink->Width(), piece.ink->Height()}, topLeft, topLeft + size, color);
        }
        y += static_cast<float>(_laid.lineSkip);
    }
}

} // namespace Engine
