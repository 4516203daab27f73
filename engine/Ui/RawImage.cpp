/*
 * Converts the uv rectangle to whole texels and emits one tinted quad, or nothing without a
 * texture, visible colour or texels to show.
 */
#include "Ui/RawImage.h"

#include "Render/DrawCommand.h"
#include "Render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RawImage::Collect(const UiDrawContext& context, DrawCommandList& out)
{
    const Color color = DrawColor();
    if (!_texture || color.a <= 0.0f)
        return;
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    // Texture rows run top down, the uv rectangle bottom up.
    const int x0 = std::clamp(static_cast<int>(std::lround(_uvRect.x * w)), 0, _texture->Width());
    const int x1 = std::clamp(static_cast<int>(std::lround(_uvRect.XMax() * w)), 0, _texture->Width());
    // The upper uv edge gives the first row: at 100 texels high, y 0.25 and height 0.5 give rows
    // 25 to 75.
    const int y0 = std::clamp(static_cast<int>(std::lround((1.0f - _uvRect.YMax()) * h)), 0, _texture->Height());
    const int y1 = std::clamp(static_cast<int>(std::lround((1.0f - _uvRect.y) * h)), 0, _texture->Height());
    // A part wholly outside the texture is clamped to no width or height and ends here.
    if (x1 <= x0 || y1 <= y0)
        return;
    DrawCommand& c = out.Add();
    c.kind = EDrawKind::Quad;
    c.texture = _texture;
    c.source = {x0, y0, x1 - x0, y1 - y0};
    c.color = color;
    ScreenCorners(context, c.corners);
}

} // namespace Engine
