/*
 * Walks from an object up through its parents, the object itself included, and intersects the
 * screen rectangles of the enabled masks it meets.
 */
#include "Ui/RectMask2D.h"

#include "Render/QuadGeometry.h"
#include "Ui/RectTransform.h"

#include <algorithm>

namespace Engine {

bool RectMask2D::ScreenClipFor(const GameObject& object, float screenHeight, Rect& clip)
{
    bool clipped = false;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled())
            continue;
        const auto* rect = dynamic_cast<const RectTransform*>(&o->GetTransform());
        if (!rect)
            continue;
        const Rect world = QuadGeometry::WorldBounds(*rect, rect->GetRect());
        // Flips y up to y down: on a 600 high screen a mask from world y 100 to 150 has its top at
        // 450.
        const Rect own{world.x, screenHeight - world.YMax(), world.width, world.height};
        if (!clipped) {
            clip = own;
            clipped = true;
        } else {
            const float left = std::max(clip.x, own.x);
            const float top = std::max(clip.y, own.y);
            const float right = std::min(clip.XMax(), own.XMax());
            const float bottom = std::min(clip.YMax(), own.YMax());
            // Masks that do not overlap give a clip of zero size, never a negative one, and the
            // result is still true.
            clip = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
        }
    }
    return clipped;
}

} // namespace Engine
