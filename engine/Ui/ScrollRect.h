#pragma once

#include "Core/Vector.h"
#include "Scene/Component.h"

#include <algorithm>

namespace Engine {

// A scroll view. Normalized positions run 0..1: horizontal 0 is the left
// end, vertical 0 the bottom.
class ScrollRect : public Component {
public:
    float HorizontalNormalizedPosition() const { return _normalized.x; }
    void SetHorizontalNormalizedPosition(float value) { _normalized.x = std::clamp(value, 0.0f, 1.0f); }
    float VerticalNormalizedPosition() const { return _normalized.y; }
    void SetVerticalNormalizedPosition(float value) { _normalized.y = std::clamp(value, 0.0f, 1.0f); }
    Vector2 NormalizedPosition() const { return _normalized; }
    void SetNormalizedPosition(Vector2 value)
    {
        SetHorizontalNormalizedPosition(value.x);
        SetVerticalNormalizedPosition(value.y);
    }

private:
    Vector2 _normalized{0.0f, 1.0f};
};

} // namespace Engine
