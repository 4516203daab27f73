/*
 * Works out points for curved and straight flights: a point on a quadratic Bezier curve, a control
 * point that bends it to one side, and a point at a given distance along a line. The functions are
 * pure and share no state.
 */
#include "Game/Scenes/Match3/Views/Anims/AnimationCalculateHelper.h"

#include <cmath>

namespace Norvellan::Game {

namespace {
// Three decimals, halves to even.
float Round3(float value)
{
    return std::nearbyint(value * 1000.0f) / 1000.0f;
}
} // namespace

Engine::Vector3 AnimationCalculateHelper::CalculateBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                               Engine::Vector3 p2)
{
    const float u = 1.0f - t;
    const float a = u * u;
    const float b = 2.0f * u * t;
    const float c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

Engine::Vector3 AnimationCalculateHelper::GetBezierSupportPoint(Engine::Vector3 p0, Engine::Vector3 p1,
                                                                Engine::Vector3 s)
{
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    const float dz = p1.z - p0.z;
    const float D = 0.4f * std::sqrt(dx * dx + dy * dy + dz * dz);
    // Comparing rounded heights sends nearly level travel to the last return, so m, the slope of
    // the perpendicular, does not divide by zero. From (0, 0) to (0, 10) with s (0, 5), D is 4 and
    // m is 0, giving (4, 5).
    if (Round3(p0.y) != Round3(p1.y)) {
        const float m = (p1.x - p0.x) / (p0.y - p1.y);
        const float shift = D / std::sqrt(m * m + 1.0f);
        const float x = p0.y < p1.y ? s.x + shift : s.x - shift;
        return {x, s.y + m * (x - s.x), s.z};
    }
    return {s.x, p0.x > p1.x ? p0.y + D : p0.y - D, s.z};
}

Engine::Vector3 AnimationCalculateHelper::CalculatePointOnLine(Engine::Vector3 p0, Engine::Vector3 p1, float R,
                                                               bool belongsSegment)
{
    if (p0.x != p1.x) {
        const float k = (p1.y - p0.y) / (p1.x - p0.x);
        const float d = R / std::sqrt(k * k + 1.0f);
        const bool towardsGreaterX = p1.x > p0.x;
        // The two flags cancel when both are false. For (0, 0), (3, 4) and R 10, k is 4/3 and d is
        // 6, giving (6, 8); R is not capped at p1.
        const float x = towardsGreaterX == belongsSegment ? p0.x + d : p0.x - d;
        return {x, k * x - (p0.x * p1.y - p0.y * p1.x) / (p1.x - p0.x), p0.z};
    }
    if (p0.y == p1.y)
        return {p0.x, p0.y - R, p0.z};
    const bool towardsGreaterY = p1.y > p0.y;
    return {p0.x, towardsGreaterY == belongsSegment ? p0.y + R : p0.y - R, p0.z};
}

} // namespace Norvellan::Game
