#pragma once

#include "Core/Vector.h"

namespace Engine {

// A component on a graphic's object or above it that can refuse rays at
// some points of the graphic (a round button, a hole in a panel).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // screenPoint in pixels from the top-left corner, y down.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace Engine
