#pragma once

#include "Core/Rect.h"
#include "Scene/Component.h"

#include <cstdint>

namespace Engine {

// Clips what its object's subtree draws to a rectangle in the object's local
// space (y up): the part of a board outside the page in play, water wider than
// its board. Nested clips intersect; a turned object clips to the bounds of
// its turned rectangle. The renderer asks for the rectangle as it draws, so a
// clip that derives it from other objects follows them in the same frame.
class RectClip : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::RECT_CLIP;
    using ComponentKindClass = RectClip;
    RectClip() { MarkKind(COMPONENT_KIND); }

    virtual Rect LocalRect() const { return _rect; }
    void SetLocalRect(Rect rect) { _rect = rect; }
    // The rectangle's bounds in world space, as the object stands now.
    Rect WorldRect() const;

private:
    Rect _rect;
};

} // namespace Engine
