/*
 * Builds, combines and interpolates rotations and converts them to and from Euler angles. Angles
 * are degrees at the interface and radians inside. Euler and EulerAngles rely on the same Y * X *
 * Z product, so a change of order in one must be made in the other.
 */
#include "Core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

// Maps an angle into [0, 360): fmod keeps the sign, so -90 stays -90 and then becomes 270.
float Wrap360(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float, which must become 0.
    if (r >= 360.0f)
        r -= 360.0f;
    return r;
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    float len = axis.Magnitude();
    if (len <= 0.0f)
        return Identity();
    float half = degrees * DEG_TO_RAD * 0.5f;
    // Dividing by the length lets callers pass an axis that is not normalized.
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees)
{
    Quaternion qx = AngleAxis(degrees.x, {1.0f, 0.0f, 0.0f});
    Quaternion qy = AngleAxis(degrees.y, {0.0f, 1.0f, 0.0f});
    Quaternion qz = AngleAxis(degrees.z, {0.0f, 0.0f, 1.0f});
    // The right-hand factor acts on a vector first.
    return qy * qx * qz;
}

Quaternion Quaternion::Inverse(const Quaternion& q)
{
    // Dividing the conjugate by the squared length gives the true inverse for a quaternion of any
    // nonzero length.
    float n = Dot(q, q);
    if (n <= 0.0f)
        return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalized() const
{
    float n = std::sqrt(Dot(*this, *this));
    if (n <= 0.0f)
        return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) { // take the short way round
        // Negating all four components leaves the rotation the same.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sinTheta nears zero and the division below breaks down, so blend
    // linearly and normalize.
    if (cosTheta > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The absolute value treats q and -q as one rotation; the cap keeps rounding from pushing acos
    // out of its domain.
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * RAD_TO_DEG;
}

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expects a unit quaternion, as nothing is normalized here; another length would distort the
// result.
Vector3 Quaternion::operator*(Vector3 v) const
{
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::EulerAngles() const
{
    Quaternion q = Normalized();
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float r20 = 2.0f * (q.x * q.z - q.w * q.y);

    // This is the sine of the X angle. Asin limits X to -90 to 90 before wrapping, so Euler(120,
    // 0, 0) comes back as 60, 180, 180, the same rotation.
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay;
    float az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else { // gimbal lock: fold the Z turn into Y
        // With X at 90, Y and Z turn about one axis and only their difference is known: Y 30 and Z
        // 10 come back as Y 20 and Z 0.
        az = 0.0f;
        ay = std::atan2(-r20, r00);
    }
    return {Wrap360(ax * RAD_TO_DEG), Wrap360(ay * RAD_TO_DEG), Wrap360(az * RAD_TO_DEG)};
}

} // namespace Engine
