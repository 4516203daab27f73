/*
 * Tweens Euler angles in two ways: the Fast modes interpolate each angle, while the axis modes
 * compose quaternions. ComputeChange fixes the amount to turn by mode and Evaluate applies the
 * eased part of it to the start.
 */
#include "Tween/RotateTweener.h"

#include "Core/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {
// Wraps the difference into -180 (excluded) to 180: from 350 to 10 is -340, which becomes 20. An
// exact half turn comes out as +180 from either side.
float ShortestDelta(float from, float to)
{
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d <= -180.0f)
        d += 360.0f;
    return d;
}
} // namespace

RotateTweener::RotateTweener(Getter getter, Setter setter, Vector3 endEuler, float duration, ERotateMode mode)
    : Tweener<Vector3>(std::move(getter), std::move(setter), endEuler, duration), _mode(mode)
{
}

Vector3 RotateTweener::ComputeChange(const Vector3& start, const Vector3& end) const
{
    switch (_mode) {
    case ERotateMode::Fast:
        if (IsRelative())
            return end;
        return {ShortestDelta(start.x, end.x), ShortestDelta(start.y, end.y), ShortestDelta(start.z, end.z)};
    case ERotateMode::FastBeyond360: return IsRelative() ? end : end - start;
    case ERotateMode::WorldAxisAdd:
    case ERotateMode::LocalAxisAdd: return end;
    }
    return end - start;
}

Vector3 RotateTweener::Evaluate(const Vector3& start, const Vector3& change, float eased) const
{
    // The multiplication order picks the axes: add on the left turns about the world's, on the
    // right about the rotated object's own.
    if (_mode == ERotateMode::WorldAxisAdd || _mode == ERotateMode::LocalAxisAdd) {
        Quaternion from = Quaternion::Euler(start);
        Quaternion add = Quaternion::Euler(change * eased);
        return (_mode == ERotateMode::WorldAxisAdd ? add * from : from * add).EulerAngles();
    }
    return start + change * eased;
}

} // namespace Engine
