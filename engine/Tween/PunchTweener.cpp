/*
 * Adds a fading sine wave, scaled by the punch vector, to the start value, with the eased fraction
 * as its clock.
 */
#include "Tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

PunchTweener::PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
    : Tweener<Vector3>(std::move(getter), std::move(setter), punch, duration),
      _vibrato(std::max(1, vibrato)), _elasticity(std::clamp(elasticity, 0.0f, 1.0f))
{
}

// The punch is already an offset, so the start isn't subtracted.
Vector3 PunchTweener::ComputeChange(const Vector3&, const Vector3& end) const { return end; }

Vector3 PunchTweener::Evaluate(const Vector3& start, const Vector3& change, float eased) const
{
    if (eased <= 0.0f || eased >= 1.0f)
        return start;
    // With 10 swings, eased 0.05 is the first peak: a wave of 1 times 0.95.
    float wave = std::sin(eased * static_cast<float>(_vibrato) * std::numbers::pi_v<float>);
    if (wave < 0.0f)
        wave *= _elasticity;
    return start + change * (wave * (1.0f - eased));
}

} // namespace Engine
