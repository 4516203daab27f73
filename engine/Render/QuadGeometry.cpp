/*
 * Takes a local rectangle's four corners through a transform, either on to target pixels for
 * drawing or into an upright box in world space.
 */
#include "Render/QuadGeometry.h"

#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Engine {

void QuadGeometry::Project(const Transform& transform, Rect local, bool flipX, bool flipY,
    const CameraProjection& projection, Vector2 (&corners)[4])
{
    float left = local.x;
    float right = local.XMax();
    float top = local.YMax();
    float bottom = local.y;
    // Only the positions change sign, not the corner order, so the texture is mirrored with the
    // rectangle: x from -1 to 3 becomes left 1, right -3, which covers -3 to 1.
    if (flipX) {
        left = -left;
        right = -right;
    }
    if (flipY) {
        top = -top;
        bottom = -bottom;
    }
    Vector3 world[4] = {{left, top, 0.0f}, {right, top, 0.0f}, {right, bottom, 0.0f}, {left, bottom, 0.0f}};
    transform.TransformPoints(world, 4);
    for (int i = 0; i < 4; ++i)
        corners[i] = projection.ToScreen(world[i]);
}

Rect QuadGeometry::WorldBounds(const Transform& transform, Rect local)
{
    // All four corners are needed, as a turn can make any of them the outermost: a unit square
    // turned 45 degrees has a box about 1.41 wide.
    const Vector3 pts[4] = {transform.TransformPoint({local.x, local.y, 0.0f}),
        transform.TransformPoint({local.XMax(), local.y, 0.0f}),
        transform.TransformPoint({local.XMax(), local.YMax(), 0.0f}),
        transform.TransformPoint({local.x, local.YMax(), 0.0f})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vector3& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Engine
