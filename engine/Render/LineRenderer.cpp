/*
 * Turns a list of points into a thick line of two triangles per segment, built in target pixels.
 * Bounds and Collect both take the points through ToWorld, so the box and the drawn line stay in
 * the same space.
 */
#include "Render/LineRenderer.h"

#include "Render/DrawCommand.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Engine {

Vector3 LineRenderer::ToWorld(Vector3 p) const
{
    return _useWorldSpace ? p : GetTransform().TransformPoint(p);
}

Rect LineRenderer::Bounds() const
{
    if (_positions.empty())
        return {};
    Vector3 first = ToWorld(_positions[0]);
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const Vector3& local : _positions) {
        const Vector3 p = ToWorld(local);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Half the width on each side: points from x 0 to 2 with width 0.1 give a box from -0.05, 2.1
    // wide.
    const float h = _width * 0.5f;
    return {minX - h, minY - h, maxX - minX + _width, maxY - minY + _width};
}

void LineRenderer::Collect(const CameraProjection& projection, DrawCommandList& out) const
{
    if (_positions.size() < 2 || _width <= 0.0f)
        return;
    DrawCommand& command = out.Add();
    command.kind = EDrawKind::Triangles;
    command.color = GetColor();
    const float halfPixels = _width * 0.5f / projection.unitsPerPixel;
    const std::size_t count = _positions.size();
    // Two points never close, or their one segment would be drawn twice.
    const std::size_t segments = _loop && count > 2 ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 a = projection.ToScreen(ToWorld(_positions[i]));
        const Vector2 b = projection.ToScreen(ToWorld(_positions[(i + 1) % count]));
        const Vector2 d = b - a;
        const float length = d.Magnitude();
        // Equal points give no direction, and the division below would be by zero.
        if (length <= 0.0f)
            continue;
        // Across the segment: d (10, 0) with halfPixels 5 gives n (0, 5).
        const Vector2 n = Vector2{-d.y, d.x} * (halfPixels / length);
        out.AddVertices({a + n, b + n, b - n, a + n, b - n, a - n});
    }
}

} // namespace Engine
