/*
 * Formats numbers as text, limits, rounds and interpolates them, and logs the draw behind a
 * weighted choice.
 */
#include "Helpers/NVExtension.h"

#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Core/NumberFormat.h"

#include <cmath>
#include <limits>

namespace Norvellan::Helpers {

namespace {
constexpr float DEGENERATE = 0.001f;
}

std::string NVExtension::ToString(float input, std::string_view format, bool truncateZeroesAtEnd)
{
    std::string text = Engine::NumberFormat::Format(input, format);
    // Text without a "." goes back whole, so that "100" does not lose its zeros and become "1".
    if (!truncateZeroesAtEnd || text.find('.') == std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

float NVExtension::ToLimited(float input, float from, float to)
{
    // A not-a-number input fails both comparisons and comes back as it is.
    float limited = std::min(input, to);
    return limited < from ? from : limited;
}

float NVExtension::Pow(float input, float n) { return std::pow(input, n); }

float NVExtension::Pow(float input, int n) { return std::pow(input, static_cast<float>(n)); }

Engine::Vector3 NVExtension::Round(Engine::Vector3 input)
{
    // nearbyint under the default rounding mode rounds halves to even.
    return {std::nearbyint(input.x), std::nearbyint(input.y), std::nearbyint(input.z)};
}

float NVExtension::LinearInterp(float x1, float y1, float x2, float y2, float input)
{
    if (std::fabs(x1 - x2) <= DEGENERATE)
        return std::fabs(y1 - y2) <= DEGENERATE ? y1 : std::numeric_limits<float>::quiet_NaN();
    // Both differences are taken first minus second, so their signs cancel. Through (0, 10) and
    // (4, 30), input 1 gives 10 + (-20) * 1 / (-4) = 15.
    return y1 + (y1 - y2) * (input - x1) / (x1 - x2);
}

float NVExtension::NonlinearInterp(float x1, float y1, float x2, float y2, float power, float input)
{
    if (std::fabs(x1 - x2) <= DEGENERATE)
        return std::fabs(y1 - y2) <= DEGENERATE ? y1 : std::numeric_limits<float>::quiet_NaN();
    // The powers are worked out in double and then cut to float. With power 2, the points (0, 0)
    // and (2, 8) give 0 + (-8) * (1 - 0) / (0 - 4) = 2 at input 1, where the straight line gives
    // 4.
    const float inputPow = static_cast<float>(std::pow(static_cast<double>(input), static_cast<double>(power)));
    const float x1Pow = static_cast<float>(std::pow(static_cast<double>(x1), static_cast<double>(power)));
    const float x2Pow = static_cast<float>(std::pow(static_cast<double>(x2), static_cast<double>(power)));
    return y1 + (y1 - y2) * (inputPow - x1Pow) / (x1Pow - x2Pow);
}

void NVExtension::LogWeightRandom(float total, float r)
{
    Engine::Log::Info(Engine::CompositeFormat("Weight random: total weight = {0}, random = {1}", {total, r}));
}

} // namespace Norvellan::Helpers
