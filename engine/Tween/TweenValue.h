#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"

#include <cmath>

namespace Engine {

// Which single component a vector or colour tween animates; the others keep
// the value they have at each step. W is a colour's alpha.
enum class EAxisConstraint { None, X, Y, Z, W };

// Component access for the value kinds a tweener can animate.
template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr int COUNT = 1;
    static float& At(float& v, int) { return v; }
};

template <>
struct TweenValue<Vector2> {
    static constexpr int COUNT = 2;
    static float& At(Vector2& v, int i) { return v[i]; }
};

template <>
struct TweenValue<Vector3> {
    static constexpr int COUNT = 3;
    static float& At(Vector3& v, int i) { return v[i]; }
};

template <>
struct TweenValue<Color> {
    static constexpr int COUNT = 4;
    static float& At(Color& v, int i) { return v[i]; }
};

inline int AxisIndex(EAxisConstraint axis)
{
    switch (axis) {
    case EAxisConstraint::X: return 0;
    case EAxisConstraint::Y: return 1;
    case EAxisConstraint::Z: return 2;
    case EAxisConstraint::W: return 3;
    case EAxisConstraint::None: break;
    }
    return -1;
}

template <typename T>
void SnapValue(T& value)
{
    for (int i = 0; i < TweenValue<T>::COUNT; ++i) {
        float& c = TweenValue<T>::At(value, i);
        c = std::round(c);
    }
}

} // namespace Engine
