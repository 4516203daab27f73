#include "Ui/RectMask2D.h"

#include "Ui/RectTransform.h"

#include <algorithm>

namespace Engine {

bool RectMask2D::ScreenClipFor(const GameObject& object, float screenHeight, Rect& clip)
{
    bool clipped = false;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask2D>();
        const auto* rect = dynamic_cast<const RectTransform*>(&o->GetTransform());
        if (!mask || !mask->Enabled() || !rect)
            continue;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vector3& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        const Rect own{x0, screenHeight - y1, x1 - x0, y1 - y0};
        if (!clipped) {
            clip = own;
            clipped = true;
        } else {
            const float left = std::max(clip.x, own.x);
            const float top = std::max(clip.y, own.y);
            const float right = std::min(clip.XMax(), own.XMax());
            const float bottom = std::min(clip.YMax(), own.YMax());
            clip = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
        }
    }
    return clipped;
}

} // namespace Engine
