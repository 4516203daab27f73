/*
 * Converts a fraction of a path's length into a position. Prepare builds the segment points and a
 * table of cumulative lengths; GetPoint searches that table for the segment and local parameter,
 * and Evaluate computes the position from them. Prepare has to run before GetPoint gives a useful
 * result, and both must use the same number of steps per segment, because the table index is
 * divided by it to find the segment.
 */
#include "Tween/Path.h"

#include <algorithm>

namespace Engine {

Path::Path(EPathType type, std::vector<Vector3> waypoints, int resolution, std::optional<Color> gizmoColor)
    : _type(type), _waypoints(std::move(waypoints)), _resolution(std::max(1, resolution)), _gizmoColor(gizmoColor)
{
}

// Does no range check: segment must be at least 0 and have a point after it in _points.
Vector3 Path::Evaluate(int segment, float u) const
{
    const Vector3& p1 = _points[static_cast<std::size_t>(segment)];
    const Vector3& p2 = _points[static_cast<std::size_t>(segment) + 1];
    if (_type == EPathType::Linear)
        return Vector3::Lerp(p1, p2, u);
    if (_type == EPathType::CubicBezier) {
        const Vector3& c1 = _controls[static_cast<std::size_t>(segment) * 2];
        const Vector3& c2 = _controls[static_cast<std::size_t>(segment) * 2 + 1];
        const float v = 1.0f - u;
        return p1 * (v * v * v) + c1 * (3.0f * v * v * u) + c2 * (3.0f * v * u * u) + p2 * (u * u * u);
    }
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    const Vector3& p0 = segment > 0 ? _points[static_cast<std::size_t>(segment) - 1] : p1;
    const Vector3& p3 = static_cast<std::size_t>(segment) + 2 < _points.size() ? _points[static_cast<std::size_t>(segment) + 2] : p2;
    float u2 = u * u;
    float u3 = u2 * u;
    // Uniform Catmull-Rom: passes through p1 at u = 0 and p2 at u = 1.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2
               + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3)
        * 0.5f;
}

// Rebuilds everything from _waypoints, which stay unshifted, so a second call doesn't add the
// offset twice.
void Path::Prepare(Vector3 start, bool relative)
{
    _points.clear();
    _controls.clear();
    _points.push_back(start);
    // With 7 Bezier waypoints, 0 and 3 are segment ends, 1, 2, 4 and 5 are controls, and 6 is
    // dropped since 6 / 3 is not below 7 / 3.
    for (std::size_t i = 0; i < _waypoints.size(); ++i) {
        const Vector3 w = relative ? start + _waypoints[i] : _waypoints[i];
        // An incomplete last Bezier triple is left out.
        if (_type != EPathType::CubicBezier)
            _points.push_back(w);
        else if (i / 3 < _waypoints.size() / 3)
            (i % 3 == 0 ? _points : _controls).push_back(w);
    }
    _sampleLengths.clear();
    _sampleLengths.push_back(0.0f);
    _length = 0.0f;
    const int segments = static_cast<int>(_points.size()) - 1;
    // A straight segment is measured exactly by one chord; a curve's length is the sum of its
    // chords, so more steps come closer to it.
    const int steps = _type == EPathType::Linear ? 1 : _resolution;
    Vector3 previous = start;
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= steps; ++i) {
            Vector3 p = Evaluate(s, static_cast<float>(i) / static_cast<float>(steps));
            _length += Vector3::Distance(previous, p);
            _sampleLengths.push_back(_length);
            previous = p;
        }
    }
}

Vector3 Path::GetPoint(float fraction) const
{
    if (_points.empty())
        return {};
    if (_points.size() == 1 || fraction <= 0.0f)
        return _points.front();
    if (fraction >= 1.0f)
        return _points.back();
    const int steps = _type == EPathType::Linear ? 1 : _resolution;
    float wanted = fraction * _length;
    // Starting at the second entry keeps sample - 1 valid. For straight segments of lengths 2 and
    // 4 the table is 0, 2, 6; fraction 0.5 wants 3, finds entry 2, and gives segment 1 with u = (3
    // - 2) / 4 = 0.25.
    auto it = std::lower_bound(_sampleLengths.begin() + 1, _sampleLengths.end(), wanted);
    std::size_t sample = static_cast<std::size_t>(it - _sampleLengths.begin()); // >= 1
    if (sample >= _sampleLengths.size())
        return _points.back();
    float from = _sampleLengths[sample - 1];
    float span = _sampleLengths[sample] - from;
    // Coinciding points make a span of 0, which must not be divided by.
    float within = span > 0.0f ? (wanted - from) / span : 0.0f;
    std::size_t index = sample - 1; // sample interval
    int segment = static_cast<int>(index / static_cast<std::size_t>(steps));
    float u = (static_cast<float>(index % static_cast<std::size_t>(steps)) + within) / static_cast<float>(steps);
    return Evaluate(segment, u);
}

} // namespace Engine
