/*
 * Turns an elapsed fraction into a progress value with one closed formula per curve, keeping no
 * state between calls. Evaluate picks the formula; the bounce and elastic curves share two
 * helpers, and the InOut forms play a half-size In shape up to t = 0.5 and an Out shape after it.
 * The input isn't clamped here, and some formulas break outside 0..1 (the circular ones take the
 * root of a negative number), so Tween::EasedFraction clamps first.
 */
#include "Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

// Four parabolas of equal steepness. As n is d squared, the first reaches 1 at t = 1/d (about
// 0.364); the others dip to 0.75, 0.9375 and 0.984375 and are back at 1 where the next one begins,
// so the curve has no jumps.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool in)
{
    // The decay factor is still 2^-10 at the quiet end, not 0, so the formulas alone would miss
    // the end value slightly.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    if (period == 0.0f)
        period = 0.3f;
    float s;
    // The phase shift s makes the sine term come to exactly one unit at the loud end, which joins
    // the curve to 0 or 1 there. Below 1 no such shift exists (asin of more than 1 is NaN), so the
    // amplitude is raised to 1, whose shift is a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / TWO_PI * std::asin(1.0f / amplitude);
    }
    if (in) {
        float u = t - 1.0f;
        return -(amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * TWO_PI / period));
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / period) + 1.0f;
}
} // namespace

float Ease::Evaluate(EEase ease, float t, float overshoot, float period)
{
    switch (ease) {
    case EEase::Unset:
    case EEase::OutQuad: return -t * (t - 2.0f);
    case EEase::Linear: return t;
    case EEase::InSine: return 1.0f - std::cos(t * HALF_PI);
    case EEase::OutSine: return std::sin(t * HALF_PI);
    case EEase::InOutSine: return -0.5f * (std::cos(PI * t) - 1.0f);
    case EEase::InQuad: return t * t;
    case EEase::InOutQuad: {
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * u * u;
        u -= 1.0f;
        return -0.5f * (u * (u - 2.0f) - 1.0f);
    }
    case EEase::InCubic: return t * t * t;
    case EEase::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    // The second half moves u into -1..0: t = 0.75 gives u = -0.5 and 0.5 * (-0.125 + 2) = 0.9375.
    case EEase::InOutCubic: {
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * u * u * u;
        u -= 2.0f;
        return 0.5f * (u * u * u + 2.0f);
    }
    case EEase::InQuart: return t * t * t * t;
    case EEase::OutQuart: {
        float u = t - 1.0f;
        return -(u * u * u * u - 1.0f);
    }
    case EEase::InOutQuart: {
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * u * u * u * u;
        u -= 2.0f;
        return -0.5f * (u * u * u * u - 2.0f);
    }
    case EEase::InQuint: return t * t * t * t * t;
    case EEase::OutQuint: {
        float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case EEase::InOutQuint: {
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * u * u * u * u * u;
        u -= 2.0f;
        return 0.5f * (u * u * u * u * u + 2.0f);
    }
    case EEase::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case EEase::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case EEase::InOutExpo: {
        if (t <= 0.0f)
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
    }
    case EEase::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
    case EEase::OutCirc: {
        float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case EEase::InOutCirc: {
        float u = t * 2.0f;
        if (u < 1.0f)
            return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
        u -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case EEase::InElastic: return Elastic(t, overshoot, period, true);
    case EEase::OutElastic: return Elastic(t, overshoot, period, false);
    case EEase::InOutElastic:
        return t < 0.5f ? 0.5f * Elastic(t * 2.0f, overshoot, period == 0.0f ? 0.45f : period, true)
                        : 0.5f * Elastic(t * 2.0f - 1.0f, overshoot, period == 0.0f ? 0.45f : period, false) + 0.5f;
    // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default: this is
    // the pull back before the move.
    case EEase::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case EEase::OutBack: {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case EEase::InOutBack: {
        // Halving the curve halves its dip too; the larger factor keeps the dip near 0.1 for the
        // default overshoot.
        float s = overshoot * 1.525f;
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case EEase::InBounce: return 1.0f - OutBounce(1.0f - t);
    case EEase::OutBounce: return OutBounce(t);
    case EEase::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - t * 2.0f)) : 0.5f * OutBounce(t * 2.0f - 1.0f) + 0.5f;
    }
    // Reached for a value outside the enum, which then runs linearly.
    return t;
}

} // namespace Engine
