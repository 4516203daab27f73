#pragma once

#include "Core/Rect.h"
#include "Scene/Component.h"

#include <cstdint>

namespace Engine {

// Clips the UI below it to its rectangle, for drawing and for rays (the
// viewport of a scroll view). Masks nest: the clip is their intersection.
class RectMask2D : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::RECT_MASK;
    using ComponentKindClass = RectMask2D;
    RectMask2D() { MarkKind(COMPONENT_KIND); }

    // The clip of an object in screen pixels (top-left, y down); false when
    // no enabled mask is above it.
    static bool ScreenClipFor(const GameObject& object, float screenHeight, Rect& clip);
};

} // namespace Engine
