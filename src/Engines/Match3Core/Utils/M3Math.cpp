#include "Engines/Match3Core/Utils/M3Math.h"

#include <cmath>

namespace Norvellan::Match3Core {

double M3Math::RoundHalfToEven(double x)
{
    // Below 2^52 a double's spacing is under 1: adding 2^52 lands where the
    // spacing is exactly 1, and the default rounding (to nearest, ties to
    // even) rounds there. From 2^52 up every double is an integer.
    constexpr double TWO_POW_52 = 4503599627370496.0;
    const double magnitude = std::fabs(x);
    if (!(magnitude < TWO_POW_52))
        return x;
    const double rounded = (magnitude + TWO_POW_52) - TWO_POW_52;
    if (rounded == 0.0)
        // Negative zero only for what rounds up to it from below zero.
        return x < 0.0 && x > -0.5 ? -0.0 : 0.0;
    return x < 0.0 ? -rounded : rounded;
}

float M3Math::TruncateFloat(double x)
{
    const double scaled = x * 10000.0;
    const int units = ToInt32(RoundHalfToEven(scaled));
    return static_cast<float>(units) / 10000.0f;
}

int M3Math::Round(float x) { return ToInt32(RoundHalfToEven(static_cast<double>(x))); }
int M3Math::Ceil(float x) { return ToInt32(std::ceil(x)); }
int M3Math::Floor(float x) { return ToInt32(std::floor(x)); }

float M3Math::Sqrt(float x) { return TruncateFloat(std::sqrt(static_cast<double>(x))); }
float M3Math::Sin(float x) { return TruncateFloat(std::sin(static_cast<double>(x))); }
float M3Math::Cos(float x) { return TruncateFloat(std::cos(static_cast<double>(x))); }
float M3Math::Tan(float x) { return TruncateFloat(std::tan(static_cast<double>(x))); }
float M3Math::Asin(float x) { return TruncateFloat(std::asin(static_cast<double>(x))); }
float M3Math::Acos(float x) { return TruncateFloat(std::acos(static_cast<double>(x))); }
float M3Math::Atan(float x) { return TruncateFloat(std::atan(static_cast<double>(x))); }
float M3Math::Atan2(float dy, float dx)
{
    return TruncateFloat(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
}

int M3Math::Pow(int x, int y)
{
    return ToInt32(RoundHalfToEven(std::pow(static_cast<double>(x), static_cast<double>(y))));
}

float M3Math::Dist(float d1, float d2)
{
    const float square1 = d1 * d1;
    const float square2 = d2 * d2;
    const float sum = square1 + square2;
    return Sqrt(sum);
}

} // namespace Norvellan::Match3Core
