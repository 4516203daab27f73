/*
 * Converts points between world units, target pixels and viewport fractions for an orthographic
 * camera. Projection works out the mapping from the transform, viewport and target size on every
 * call, and the point conversions go through it, so no cached mapping can go stale.
 */
#include "Scene/SceneCamera.h"

#include "Scene/Transform.h"

namespace Engine {

Vector2 CameraProjection::ToScreen(Vector3 world) const
{
    const Vector2 c = pixelRect.Center();
    // Pixel y grows downwards, hence the minus: at 0.01 units per pixel a point 1 unit above the
    // centre lands 100 pixels higher.
    return {c.x + (world.x - center.x) / unitsPerPixel, c.y - (world.y - center.y) / unitsPerPixel};
}

Vector3 CameraProjection::ToWorld(Vector2 screen) const
{
    const Vector2 c = pixelRect.Center();
    return {center.x + (screen.x - c.x) * unitsPerPixel, center.y - (screen.y - c.y) * unitsPerPixel, 0.0f};
}

CameraProjection SceneCamera::Projection(Vector2 targetSize) const
{
    CameraProjection p;
    p.pixelRect = {_viewport.x * targetSize.x, _viewport.y * targetSize.y, _viewport.width * targetSize.x,
        _viewport.height * targetSize.y};
    const Vector3 position = GetTransform().Position();
    p.center = {position.x, position.y};
    // Size 5 and a viewport 1000 pixels high give 10 / 1000 = 0.01; an empty viewport falls back
    // to 1 to avoid dividing by zero.
    p.unitsPerPixel = p.pixelRect.height > 0.0f ? 2.0f * _orthographicSize / p.pixelRect.height : 1.0f;
    return p;
}

float SceneCamera::Aspect(Vector2 targetSize) const
{
    const float h = _viewport.height * targetSize.y;
    return h > 0.0f ? _viewport.width * targetSize.x / h : 1.0f;
}

Vector2 SceneCamera::WorldToViewportPoint(Vector3 world, Vector2 targetSize) const
{
    const CameraProjection p = Projection(targetSize);
    const Vector2 screen = p.ToScreen(world);
    const float w = p.pixelRect.width > 0.0f ? p.pixelRect.width : 1.0f;
    const float h = p.pixelRect.height > 0.0f ? p.pixelRect.height : 1.0f;
    return {(screen.x - p.pixelRect.x) / w, 1.0f - (screen.y - p.pixelRect.y) / h};
}

Vector3 SceneCamera::ViewportToWorldPoint(Vector2 viewport, Vector2 targetSize) const
{
    const CameraProjection p = Projection(targetSize);
    // Viewport y runs upwards, so 1 maps to the top edge.
    return p.ToWorld({p.pixelRect.x + viewport.x * p.pixelRect.width,
        p.pixelRect.y + (1.0f - viewport.y) * p.pixelRect.height});
}

} // namespace Engine
