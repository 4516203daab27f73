#pragma once

#include "Core/Vector.h"

namespace Engine {

// An axis-aligned rectangle: its minimum corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

// A rectangle of whole pixels.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    // The pixels both hold (an empty rectangle where they share none).
    constexpr RectInt Intersection(const RectInt& o) const
    {
        const int x0 = x > o.x ? x : o.x;
        const int y0 = y > o.y ? y : o.y;
        const int x1 = x + width < o.x + o.width ? x + width : o.x + o.width;
        const int y1 = y + height < o.y + o.height ? y + height : o.y + o.height;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    // Whether every pixel of o is one of these (an empty o always is). The
    // ends are summed wide: a rectangle read from content may reach past int.
    constexpr bool Contains(const RectInt& o) const
    {
        return o.Empty()
               || (o.x >= x && o.y >= y && static_cast<long long>(o.x) + o.width <= static_cast<long long>(x) + width
                   && static_cast<long long>(o.y) + o.height <= static_cast<long long>(y) + height);
    }
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace Engine
