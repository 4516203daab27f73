/*
 * Gives the clip's world box through the virtual LocalRect, so a derived clip's own rectangle is
 * used.
 */
#include "Render/RectClip.h"

#include "Render/QuadGeometry.h"
#include "Scene/GameObject.h"

namespace Engine {

Rect RectClip::WorldRect() const
{
    return QuadGeometry::WorldBounds(GetGameObject().GetTransform(), LocalRect());
}

} // namespace Engine
