#pragma once

#include "Core/Vector.h"

namespace Norvellan::Game {

// Plane geometry of curved flights (x and y; z is carried along).
class AnimationCalculateHelper {
public:
    AnimationCalculateHelper() = delete;

    // The quadratic Bezier point (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static Engine::Vector3 CalculateBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2);
    // The control point 0.4 |p1 - p0| off the line p0-p1 through pSupporting,
    // on the right of the travel from p0 to p1 as seen on screen.
    static Engine::Vector3 GetBezierSupportPoint(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 pSupporting);
    // The point at distance R from p0 on the line through p1: towards p1
    // when belongsSegment, away from it otherwise.
    static Engine::Vector3 CalculatePointOnLine(Engine::Vector3 p0, Engine::Vector3 p1, float R, bool belongsSegment);
};

} // namespace Norvellan::Game
