/*
 * Turns a line of world text into one draw command in screen pixels, without laying out any
 * glyphs; both methods take the line height as character size times the absolute y scale.
 */
#include "Render/TextRenderer.h"

#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

#include <cmath>

namespace Engine {

Rect TextRenderer::Bounds() const
{
    const Vector3 p = GetTransform().Position();
    const float h = _characterSize * std::abs(GetTransform().LossyScale().y);
    const float w = h * static_cast<float>(_text.size());
    const float left = _alignment == ETextAlignment::Left ? p.x : (_alignment == ETextAlignment::Right ? p.x - w : p.x - w * 0.5f);
    return {left, p.y - h * 0.5f, w, h};
}

void TextRenderer::Collect(const CameraProjection& projection, DrawCommandList& out) const
{
    if (_text.empty())
        return;
    const float pixelHeight = _characterSize * std::abs(GetTransform().LossyScale().y) / projection.unitsPerPixel;
    if (pixelHeight < 1.0f)
        return;
    DrawCommand& command = out.Add();
    command.kind = EDrawKind::Text;
    command.text = _text;
    command.pixelHeight = pixelHeight;
    command.align = _alignment;
    command.color = GetColor();
    command.corners[0] = projection.ToScreen(GetTransform().Position());
}

} // namespace Engine
