#include "Ui/Image.h"

#include "Render/DrawCommand.h"
#include "Render/Material.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr const char* GREYSCALE = "_EffectAmount";

// The middle of the sprite's rectangle r that has the shape of a rectangle
// width x height: its sides cut from a wider sprite, top and bottom from a
// taller one.
RectInt EnvelopeSource(RectInt r, float width, float height)
{
    if (!(width > 0.0f && height > 0.0f) || r.width <= 0 || r.height <= 0)
        return r;
    const float aspect = width / height;
    if (static_cast<float>(r.width) > static_cast<float>(r.height) * aspect) {
        const int w = std::clamp(static_cast<int>(std::lround(static_cast<float>(r.height) * aspect)), 1, r.width);
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(r.width) / aspect)), 1, r.height);
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

float Distance(Vector2 a, Vector2 b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}
} // namespace

void Image::SetNativeSize()
{
    if (!_sprite)
        return;
    if (RectTransform* rect = GetRectTransform()) {
        const RectInt r = _sprite->TextureRect();
        rect->SetSizeWithCurrentAnchors(0, static_cast<float>(r.width));
        rect->SetSizeWithCurrentAnchors(1, static_cast<float>(r.height));
    }
}

const std::shared_ptr<const Texture2D>& Image::DrawTexture(RectInt& rect)
{
    const std::shared_ptr<const Texture2D>& source = _sprite->Texture();
    rect = _sprite->TextureRect();
    const float amount = _material && !_material->IsDestroyed() ? std::clamp(_material->GetFloat(GREYSCALE), 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f || !source)
        return source;
    const RectInt r = rect;
    rect = {0, 0, r.width, r.height};
    if (_grey && _greySource == source->Id() && _greyVersion == source->Version() && _greyAmount == amount
        && _greyRect.x == r.x && _greyRect.y == r.y && _greyRect.width == r.width && _greyRect.height == r.height)
        return _grey;
    // The backends have no shaders: the sprite's own pixels are greyed once
    // per change, not its whole page.
    auto grey = std::make_shared<Texture2D>(source->Name() + "#grey", std::max(1, r.width), std::max(1, r.height));
    std::vector<std::uint8_t>& to = grey->MutablePixels();
    const auto greyRows = [&](const std::uint8_t* rows, int pitch) {
        for (int y = 0; y < r.height; ++y) {
            const int sy = r.y + y;
            if (sy < 0 || sy >= source->Height())
                continue;
            for (int x = 0; x < r.width; ++x) {
                const int sx = r.x + x;
                if (sx < 0 || sx >= source->Width())
                    continue;
                const std::uint8_t* from = rows + static_cast<std::ptrdiff_t>(sy) * pitch + static_cast<std::ptrdiff_t>(sx) * 4;
                std::uint8_t* out = &to[(static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) + static_cast<std::size_t>(x)) * 4];
                const float luma = 0.299f * from[0] + 0.587f * from[1] + 0.114f * from[2];
                for (std::size_t k = 0; k < 3; ++k)
                    out[k] = static_cast<std::uint8_t>(std::lround(from[k] + (luma - from[k]) * amount));
                out[3] = from[3];
            }
        }
    };
    // A page whose pixels are not held is read from its PNG, not kept decoded.
    if (!source->VisitUnheldPixels(greyRows))
        greyRows(source->Pixels().data(), source->Width() * 4);
    _grey = std::move(grey);
    _greySource = source->Id();
    _greyVersion = source->Version();
    _greyAmount = amount;
    _greyRect = r;
    return _grey;
}

void Image::Collect(const UiDrawContext& context, DrawCommandList& out)
{
    Vector2 corners[4];
    ScreenCorners(context, corners);
    const Color color = DrawColor();
    if (color.a <= 0.0f)
        return;
    if (!_sprite) {
        DrawCommand& c = out.Add();
        c.kind = EDrawKind::Quad;
        c.color = color;
        std::copy(std::begin(corners), std::end(corners), c.corners);
        return;
    }
    RectInt r;
    const std::shared_ptr<const Texture2D>& texture = DrawTexture(r);
    // A border from content may be any size: cut to the sprite's rectangle,
    // so no piece's edge passes an int nor is cut inside out.
    SpriteBorder b = _sprite->Border();
    b.left = std::clamp(b.left, 0, r.width);
    b.right = std::clamp(b.right, 0, r.width - b.left);
    b.top = std::clamp(b.top, 0, r.height);
    b.bottom = std::clamp(b.bottom, 0, r.height - b.top);
    const bool sliced = _type == EType::Sliced && (b.left || b.right || b.top || b.bottom);
    if (!sliced) {
        DrawCommand& c = out.Add();
        c.kind = EDrawKind::Quad;
        c.texture = texture;
        // Corners run top-left, top-right, bottom-right, bottom-left.
        c.source
            = _envelope ? EnvelopeSource(r, Distance(corners[0], corners[1]), Distance(corners[0], corners[3])) : r;
        c.color = color;
        std::copy(std::begin(corners), std::end(corners), c.corners);
        return;
    }
    // Nine pieces on the screen rectangle (rotation is not kept when sliced).
    const Vector2 tl = corners[0];
    const Vector2 br = corners[2];
    const float unit = std::abs((corners[1].x - corners[0].x) /
        std::max(1.0f, GetRectTransform() ? GetRectTransform()->GetRect().width : 1.0f));
    // Borders shrink together when the rectangle is smaller than they are.
    const float w = br.x - tl.x;
    const float h = br.y - tl.y;
    float fit = 1.0f;
    if ((b.left + b.right) * unit > w && b.left + b.right > 0)
        fit = std::min(fit, w / ((b.left + b.right) * unit));
    if ((b.top + b.bottom) * unit > h && b.top + b.bottom > 0)
        fit = std::min(fit, h / ((b.top + b.bottom) * unit));
    // Piece edges on whole pixels: at a fractional scale neighbours rounded
    // apart by the backend would leave a seam between them.
    const float xs[4] = {std::round(tl.x), std::round(tl.x + b.left * unit * fit),
        std::round(br.x - b.right * unit * fit), std::round(br.x)};
    const float ys[4] = {std::round(tl.y), std::round(tl.y + b.top * unit * fit),
        std::round(br.y - b.bottom * unit * fit), std::round(br.y)};
    const int sx[4] = {r.x, r.x + b.left, r.x + r.width - b.right, r.x + r.width};
    const int sy[4] = {r.y, r.y + b.top, r.y + r.height - b.bottom, r.y + r.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddQuad(out, texture, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, color);
}

} // namespace Engine
