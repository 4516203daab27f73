#pragma once

#include "Core/Rect.h"
#include "Core/Vector.h"

namespace Engine {

struct CameraProjection;
class Transform;

// Local rectangles of renderers taken through their transform.
class QuadGeometry {
public:
    // Corners top-left, top-right, bottom-right, bottom-left of the texture
    // in target pixels; a flip mirrors the rectangle around the local origin.
    static void Project(const Transform& transform, Rect local, bool flipX, bool flipY,
        const CameraProjection& projection, Vector2 (&corners)[4]);
    static Rect WorldBounds(const Transform& transform, Rect local);
};

} // namespace Engine
