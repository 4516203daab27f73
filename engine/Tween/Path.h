#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"

#include <optional>
#include <vector>

namespace Engine {

enum class EPathType {
    Linear,     // straight lines between the waypoints
    CatmullRom, // a smooth curve through the waypoints
    // Cubic Bezier segments: the waypoints come in threes, each segment's end
    // point followed by its two control points (the one near its start first).
    CubicBezier,
};

// Orientation mode of a path tween; kept for look-ahead orientation, which
// this engine does not apply.
enum class EPathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

// A path through waypoints, walked at constant speed. The tween puts the
// target's position at the first step in front of the waypoints.
class Path {
public:
    // resolution: samples per segment for the length of curved paths (below 1: 1).
    Path(EPathType type, std::vector<Vector3> waypoints, int resolution = 10,
        std::optional<Color> gizmoColor = std::nullopt);

    EPathType Type() const { return _type; }
    const std::vector<Vector3>& Waypoints() const { return _waypoints; }
    int Resolution() const { return _resolution; }
    const std::optional<Color>& GizmoColor() const { return _gizmoColor; }

    // Builds the walk from start through the waypoints (each offset by start
    // when relative).
    void Prepare(Vector3 start, bool relative = false);
    // The point at a fraction (0..1) of the length; outside 0..1 the ends.
    Vector3 GetPoint(float fraction) const;
    float Length() const { return _length; }

private:
    Vector3 Evaluate(int segment, float u) const;

    EPathType _type;
    std::vector<Vector3> _waypoints;
    int _resolution;
    std::optional<Color> _gizmoColor;

    std::vector<Vector3> _points;      // start + waypoints (Bezier: start + segment ends)
    std::vector<Vector3> _controls;    // Bezier: two a segment
    std::vector<float> _sampleLengths; // cumulative length at each sample
    float _length = 0.0f;
};

} // namespace Engine
